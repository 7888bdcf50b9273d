#pragma once
// Frames on the screen's whole pixels. Where the desktop scales windows by a
// fraction (120 dots an inch scales by 1.25, QT_SCALE_FACTOR=1.5 by 1.5), a
// control's edges fall between the screen's pixels, and the frames Qt draws
// (a box, a panel, a list's frame) lose their right or bottom edge to the
// control's own clipping. A control kept whole draws its frame itself: a
// line of whole pixels along each of its edges, in the frame's own colour,
// with its contents where they were.
class QFrame;
class QWidget;

namespace sv {

// The property a control whose frame is kept whole carries (its frame shape reads NoFrame).
inline constexpr auto kWholeFrameProperty = "wholeFrame";

void keep_frame_whole(QFrame* frame);

// Every framed control of a window (its lists, boxes, panels), and the window itself.
void keep_frames_whole(QWidget* window);

}  // namespace sv

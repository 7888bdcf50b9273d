#pragma once
// Places a window on its screen: in the middle, or at a stored place kept
// inside the screen's free area.
#include <QMargins>
#include <QPoint>

class QWidget;

namespace sv {

void centre_on_screen(QWidget* window);

// The frame the window system draws round a window: its own once framed,
// else that of a window of ours it has framed already (none before any is).
QMargins window_frame(const QWidget* window);

// Moves a window to a stored place (its frame's top left). A window of its
// own whose place lies past its screen's free area (a place kept on a larger
// screen) comes inside it, frame and all.
void move_on_screen(QWidget* window, QPoint at);

}  // namespace sv

#pragma once
// Where a second window opens beside a first one on the first one's screen,
// not hidden behind it: to its right when the screen has room there, else the
// pair side by side in the middle of the screen (the first one moves), and on
// a screen too narrow for both, the two against its edges, overlapping as
// little as they can. The second one's top is the first one's, within the
// screen. Frames and the screen's free area in pixels.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace sv {

struct SideBySide {
  QPoint first, second;  // top left corners
};

SideBySide side_by_side(const QRect& first, QSize second, const QRect& screen, int gap);

// Where a window's frame goes to lie inside the screen's free area, moved as
// little as it can: a window that grew past an edge comes back inwards. One
// larger than the area keeps its top left corner on it.
QPoint kept_inside(const QRect& frame, const QRect& screen);

// Where a window's frame of `size` fits inside `area` covering none of the
// `taken` rectangles, and its head (the frame's top `head` rows) none of the
// `clear_of_head` ones: the highest such place, the leftmost of those,
// against an edge of the area or of one of the rectangles. None when there
// is no room.
std::optional<QPoint> clear_place(QSize size, const QRect& area, const QList<QRect>& taken, int head = 0,
                                  const QList<QRect>& clear_of_head = {});

}  // namespace sv

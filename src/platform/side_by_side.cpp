/*
 * Computes window positions from plain rectangles. side_by_side places a second window beside a
 * first, and kept_inside moves a frame into the screen. clear_place tries corners lined up with
 * edges, looking for a spot clear of the given rectangles.
 */
#include "platform/side_by_side.h"

#include <algorithm>

namespace sv {

SideBySide side_by_side(const QRect& first, QSize second, const QRect& screen, int gap) {
  SideBySide at{first.topLeft(), {}};
  const int screen_end = screen.x() + screen.width();
  // Example: screen x 0 width 1000, first at x 600 width 300, gap 10, second width 200. Then
  // 600+300+10+200 = 1110 > 1000, so spare = 490 and the first moves to x 245. A negative spare
  // puts it at the screen's left edge.
  if (first.x() + first.width() + gap + second.width() > screen_end) {
    const int spare = screen.width() - (first.width() + gap + second.width());
    at.first.setX(screen.x() + std::max(0, spare / 2));
  }
  const int right_of_first = at.first.x() + first.width() + gap;
  // Clamped to the screen's right edge first, then its left, so on a screen too narrow for both
  // the second overlaps the first rather than leaving the screen.
  at.second.setX(std::max(screen.x(), std::min(right_of_first, screen_end - second.width())));
  const int lowest = screen.y() + screen.height() - second.height();
  at.second.setY(std::max(screen.y(), std::min(first.y(), lowest)));
  return at;
}

QPoint kept_inside(const QRect& frame, const QRect& screen) {
  const auto axis = [](int start, int length, int area_start, int area_length) {
    // The max is applied last, so a frame longer than the area starts at the area's start.
    return std::max(area_start, std::min(start, area_start + area_length - length));
  };
  return {axis(frame.x(), frame.width(), screen.x(), screen.width()),
          axis(frame.y(), frame.height(), screen.y(), screen.height())};
}

std::optional<QPoint> clear_place(QSize size, const QRect& area, const QList<QRect>& taken, int head,
                                  const QList<QRect>& clear_of_head) {
  // A place against an edge: a side of the window, or of its head, on it.
  QList<int> lefts{area.left(), area.right() + 1 - size.width()};
  QList<int> tops{area.top(), area.bottom() + 1 - size.height()};
  for (const QRect& r : taken + clear_of_head) lefts << r.left() << r.right() + 1 << r.left() - size.width();
  for (const QRect& r : taken) tops << r.top() << r.bottom() + 1 << r.top() - size.height();
  for (const QRect& r : clear_of_head) tops << r.bottom() + 1 << r.top() - head;
  std::sort(lefts.begin(), lefts.end());
  std::sort(tops.begin(), tops.end());
  const auto meets = [](const QRect& place, const QList<QRect>& rects) {
    return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(place); });
  };
  // Tops form the outer loop, lefts the inner, and both are sorted, so the first fit found is the
  // highest, then the leftmost at that height.
  for (int top : tops)
    for (int left : lefts) {
      const QRect place(QPoint(left, top), size);
      const QRect its_head(place.topLeft(), QSize(size.width(), head));
      if (area.contains(place) && !meets(place, taken) && !meets(its_head, clear_of_head)) return place.topLeft();
    }
  return std::nullopt;
}

}  // namespace sv

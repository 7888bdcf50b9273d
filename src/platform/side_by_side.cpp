#include "platform/side_by_side.h"

#include <algorithm>

namespace sv {

SideBySide side_by_side(const QRect& first, QSize second, const QRect& screen, int gap) {
  SideBySide at{first.topLeft(), {}};
  const int screen_end = screen.x() + screen.width();
  if (first.x() + first.width() + gap + second.width() > screen_end) {
    const int spare = screen.width() - (first.width() + gap + second.width());
    at.first.setX(screen.x() + std::max(0, spare / 2));
  }
  const int right_of_first = at.first.x() + first.width() + gap;
  at.second.setX(std::max(screen.x(), std::min(right_of_first, screen_end - second.width())));
  const int lowest = screen.y() + screen.height() - second.height();
  at.second.setY(std::max(screen.y(), std::min(first.y(), lowest)));
  return at;
}

QPoint kept_inside(const QRect& frame, const QRect& screen) {
  const auto axis = [](int start, int length, int area_start, int area_length) {
    return std::max(area_start, std::min(start, area_start + area_length - length));
  };
  return {axis(frame.x(), frame.width(), screen.x(), screen.width()),
          axis(frame.y(), frame.height(), screen.y(), screen.height())};
}

}  // namespace sv

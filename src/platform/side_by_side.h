#pragma once
// Where a second window opens beside a first one on the first one's screen,
// not hidden behind it: to its right when the screen has room there, else the
// pair side by side in the middle of the screen (the first one moves), and on
// a screen too narrow for both, the two against its edges, overlapping as
// little as they can. The second one's top is the first one's, within the
// screen. Frames and the screen's free area in pixels.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace sv {

struct SideBySide {
  QPoint first, second;  // top left corners
};

SideBySide side_by_side(const QRect& first, QSize second, const QRect& screen, int gap);

}  // namespace sv

#pragma once
// Window geometry given in twips converts at 15 twips per pixel.
#include <QRect>
#include <cmath>

namespace sv {

constexpr int kTwipsPerPixel = 15;

inline int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline QRect px_rect(int left, int top, int width, int height) {
  return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace sv

#pragma once
// How the pictures drawn in code are made and kept (the wind arrows, the
// radar echoes, the moving map's aircraft): a table drawn once at its first
// use, and a small square picture drawn turned about its centre.
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>

namespace sv {

// Pictures 0 to N - 1 of `draw`, for a table kept in a function's static.
template <size_t N>
std::array<QImage, N> draw_pictures(QImage (*draw)(int)) {
  std::array<QImage, N> out;
  for (size_t k = 0; k < N; ++k) out[k] = draw(static_cast<int>(k));
  return out;
}

// A transparent square `pixels` across whose painter `draw` finds the origin
// at the centre, antialiased and turned `degrees` clockwise.
inline QImage turned_picture(int pixels, double degrees, const std::function<void(QPainter& p)>& draw) {
  QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(pixels / 2.0, pixels / 2.0);
  p.rotate(degrees);
  draw(p);
  return img;
}

}  // namespace sv

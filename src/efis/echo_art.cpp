// The radar-echo pictures of efis_art.h.
#include "efis/efis_art.h"

#include "efis/palette.h"
#include "efis/picture_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sv {

namespace {

// A radar echo: a ragged blob whose contours of strength nest inwards. The
// field below is about 0 at the heart of the echo and 1 at its rim; the
// group sets how far the yellow and red contours reach and how broken the
// light echoes of the first groups are.
struct EchoGroup {
  double yellow;  // field below which the echo shows yellow; 0: none
  double red;     // field below which it shows red; 0: none
  double gaps;    // share of a light echo left open
};
constexpr std::array<EchoGroup, 9> kEchoGroups = {{{0, 0, 0.30},
                                                   {0, 0, 0.16},
                                                   {0, 0, 0},
                                                   {0.34, 0, 0},
                                                   {0.46, 0, 0},
                                                   {0.58, 0, 0},
                                                   {0.62, 0.26, 0},
                                                   {0.68, 0.36, 0},
                                                   {0.74, 0.46, 0}}};

int echo_width(int group) { return 30 + (18 * group + 4) / 8; }

// Smooth noise in 0 to 1 over a grid of random values, one grid per seed.
class EchoNoise {
 public:
  EchoNoise(uint32_t seed, double cell) : cell_(cell) {
    for (double& v : grid_) {
      seed = seed * 1664525u + 1013904223u;
      v = double(seed >> 8) / double(1u << 24);
    }
  }
  double at(double x, double y) const {
    const double gx = x / cell_, gy = y / cell_;
    const int ix = int(gx), iy = int(gy);
    const double fx = smooth(gx - ix), fy = smooth(gy - iy);
    const double top = mix(node(ix, iy), node(ix + 1, iy), fx);
    const double bottom = mix(node(ix, iy + 1), node(ix + 1, iy + 1), fx);
    return mix(top, bottom, fy);
  }

 private:
  static constexpr int kSide = 18;  // room for the widest picture's cells
  static double smooth(double t) { return t * t * (3 - 2 * t); }
  static double mix(double a, double b, double t) { return a + (b - a) * t; }
  double node(int x, int y) const { return grid_[size_t((y % kSide) * kSide + x % kSide)]; }
  double cell_;
  std::array<double, kSide * kSide> grid_{};
};

// One picture's shape: a ragged outline with two bulges, its heart leaning
// to one side.
struct EchoShape {
  explicit EchoShape(uint32_t seed)
      : rim(seed, 5.5), gaps(seed ^ 0x9E3779B9u, 4.0), turn(double((seed >> 7) % 628) / 100) {}
  EchoNoise rim, gaps;
  double turn;  // radians: where the bulges and the lean point

  // 0 at the heart, 1 at the rim; u and v run from -1 to 1 across the picture.
  double field(double u, double v, double x, double y) const {
    const double angle = std::atan2(v, u);
    const double outline = 1 + 0.10 * std::cos(2 * angle + turn) + 0.07 * std::cos(3 * angle - 2 * turn);
    const double lean = 0.18 * (u * std::cos(turn) + v * std::sin(turn));
    return std::max(0.0, std::hypot(u, v) / outline + 0.34 * (rim.at(x, y) - 0.5) + lean);
  }
  double edge(double u, double v, double x, double y) const {
    return std::hypot(u, v) + 0.16 * (rim.at(x + 23, y + 17) - 0.5);
  }
};

// Paints the echo with its outline widened by `spread`; returns how many
// columns it spans.
int paint_echo(QImage& img, const EchoGroup& look, const EchoShape& shape, double spread) {
  img.fill(Qt::transparent);
  const double cx = img.width() / 2.0, cy = img.height() / 2.0;
  int left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double u = (x + 0.5 - cx) / cx, v = (y + 0.5 - cy) / cy;
      const double field = shape.field(u / spread, v / spread, x, y);
      // A ragged ellipse in the picture keeps a widened echo off its straight edges.
      if (field > 1 || shape.edge(u, v, x, y) > 1) continue;
      // Gaps open towards the rim of a light echo.
      if (look.gaps > 0 && shape.gaps.at(x, y) < look.gaps * (0.4 + field)) continue;
      const int strength = field < look.red ? 2 : field < look.yellow ? 1 : 0;
      line[x] = kEchoColours[size_t(strength)];
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right - left + 1;
}

QImage draw_precip(int picture) {
  const int group = picture / 5;
  const int w = echo_width(group), h = (w * 3 + 2) / 4;
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A fixed shape per picture: the same picture every time, widened until
  // it spans its picture, so that each group has its own extent.
  const EchoShape shape(2654435761u * static_cast<uint32_t>(picture + 1));
  for (double spread = 1; paint_echo(img, kEchoGroups[size_t(group)], shape, spread) < w - 2 && spread < 1.6;
       spread += 0.04) {
  }
  return img;
}

}  // namespace

const QImage& precip_picture(int picture) {
  static const auto pictures = draw_pictures<45>(draw_precip);
  return pictures[std::clamp(picture, 0, 44)];
}

}  // namespace sv

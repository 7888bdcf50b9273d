#include "efis/scene_symbols.h"

#include "efis/efis_scene.h"
#include "efis/palette.h"
#include "shared/display_state.h"

#include <algorithm>
#include <array>

namespace sv {

namespace {

constexpr int kLegendColours = 11;

// The cloud-cover colours in their index order, as the legend shows them.
constexpr std::array<QRgb, kLegendColours> kCoverLegend = {
    qRgb(0, 255, 255), qRgb(0, 100, 255),   qRgb(0, 0, 255),    qRgb(74, 251, 23), qRgb(19, 179, 11),  qRgb(15, 130, 9),
    qRgb(255, 255, 0), qRgb(255, 207, 128), qRgb(247, 143, 30), qRgb(255, 0, 0),   qRgb(255, 255, 255)};

// The cloud symbol: outlines (dx, dy, w, h) from its base point, two bars
// across the centre and eight arms of four shrinking squares.
struct CloudRect {
  int8_t dx, dy, w, h;
};
constexpr std::array<CloudRect, 34> kCloud = {{
    {3, 3, 4, 4},   {6, 3, 3, 3},   {9, 3, 2, 2},   {12, 3, 1, 1},   // right
    {-4, 3, 4, 4},  {-6, 3, 3, 3},  {-8, 3, 2, 2},  {-10, 3, 1, 1},  // left
    {-8, 1, 19, 1}, {1, -7, 1, 19},                                  // the bars
    {3, 4, 4, 4},   {3, 7, 3, 3},   {3, 10, 2, 2},  {3, 13, 1, 1},   // down
    {3, -3, 4, 4},  {3, -5, 3, 3},  {3, -7, 2, 2},  {3, -9, 1, 1},   // up
    {-4, -3, 4, 4}, {-6, -2, 3, 3}, {-8, -1, 2, 2}, {-10, 0, 1, 1},  // left, rising
    {3, -3, 4, 4},  {6, -2, 3, 3},  {9, -1, 2, 2},  {12, 0, 1, 1},   // right, rising
    {-3, -3, 4, 4}, {-2, -5, 3, 3}, {-1, -7, 2, 2}, {0, -9, 1, 1},   // up, leaning
    {-3, 4, 4, 4},  {-2, 7, 3, 3},  {-1, 10, 2, 2}, {0, 13, 1, 1},   // down, leaning
}};

}  // namespace

void draw_cloud(EfisScene& scene, double bx, double by, QRgb colour) {
  for (const CloudRect& r : kCloud)
    scene.add_rect(false, bx + r.dx, by + r.dy, bx + r.dx + r.w, by + r.dy + r.h, colour);
}

QStringView vor_label(const QString& name) {
  // A plain walk: names are short, and a full store asks for one a mark.
  const QStringView whole(name);
  const auto open = std::find(whole.begin(), whole.end(), u'(');
  return open == whole.end() ? whole : whole.mid(open - whole.begin() + 1, 3);
}

void draw_legends(const DisplayState& display, double row, EfisScene& scene) {
  if (display.Show_C)
    for (int k = 0; k < kLegendColours; ++k)
      scene.add_rect(true, 75 + 2 * k, row, 77 + 2 * k, row + 2, kCoverLegend[k]);
  if (display.Show_P)
    for (int k = 0; k < 3; ++k) scene.add_rect(true, 91 + 2 * k, row, 93 + 2 * k, row + 2, kEchoColours[k]);
}

}  // namespace sv

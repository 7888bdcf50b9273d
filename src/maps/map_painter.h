#pragma once
// Draws a moving-map scene onto any painter: map units (0 to 100 both ways)
// spread over the target rectangle, the shapes, labels and echo pictures of
// the scene, then the aircraft picture above them at (46, 46).
#include <QRectF>

class QPainter;

namespace sv {

struct MapScene;

// The map's client area in pixels (3270 x 2910 twips).
inline constexpr int kMapWidthPx = 218;
inline constexpr int kMapHeightPx = 194;

// Clears the target to black and draws the scene.
void paint_map_scene(QPainter& p, const MapScene& scene, const QRectF& target);

}  // namespace sv

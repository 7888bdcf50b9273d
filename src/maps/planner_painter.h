#pragma once
// Draws a planner scene onto any painter: the 300 x 300 planner units
// stretched over the target rectangle (a circle's radius counts in units
// across, so it stays round), one-pixel pens, the labels in a small font and
// the aircraft picture at its own size above them. What lies wholly off the
// target is skipped; the counts say what was drawn.
#include <QRectF>

class QPainter;

namespace sv {

struct PlannerScene;

// The planner's client area in pixels.
inline constexpr int kPlannerWidthPx = 603;
inline constexpr int kPlannerHeightPx = 421;

struct PlannerPaintCount {
  int circles = 0, lines = 0, labels = 0;
};

// Clears the target to black and draws the scene.
PlannerPaintCount paint_planner_scene(QPainter& p, const PlannerScene& scene, const QRectF& target);

}  // namespace sv

#pragma once
// One drawing of the map planner as data: every store object of the chosen
// kinds as a circle with its label, the route and the aircraft picture, in
// planner units (0 to 300 across and down, the centre at 150, 150; 5 x Zoom
// units a degree both ways, no cosine correction). Nothing depends on the
// window: the painter stretches it over any client area.
#include "efis/efis_scene.h"

#include <QStringView>

namespace sv {

struct Context;
struct PlannerState;

struct PlannerScene {
  EfisScene shapes;  // circles, labels, route lines and circles in drawing order
  int plane = 0;     // the aircraft picture, 0 (north) to 15, clockwise
  double plane_left = 145, plane_top = 142;  // its top-left corner, planner units
};

// The label an object of type `type` gets: an airport's name up to its first
// "(", a VOR's three letters after it (either whole without one), an NDB's
// first 8 and a waypoint's first 5 characters.
QStringView planner_label(QChar type, const QString& name);

// A pass of the planner's drawing. Reads the link (heading, variation and,
// once recentred, the aircraft's position), the store, the overlay toggles,
// the active leg and the route; writes MagHdg, PrecipCount, the planner's
// picking table and the aircraft's place. False, with everything untouched,
// while the frame is dragged.
bool buildPlannerScene(Context& ctx, PlannerState& planner, PlannerScene& scene);

}  // namespace sv

#pragma once
// The pieces of the EFIS drawing that the route overlay shares with the
// object layers: the heading-up projection around the aircraft.
#include "shared/great_circle.h"

namespace sv {

struct Context;
struct EfisScene;

struct ScreenPoint {
  double x = 0;
  double y = 0;
  double dist_nm = 0;  // great-circle distance from the aircraft
};

struct Projection {
  OwnFix own;         // aircraft position and variation of this drawing
  double row = 90;    // the aircraft's y; its x is 50
  double scale = 25;  // display units per degree
  int mag_hdg = 0;    // drawn up

  // The point's place: its flat degree distance times the scale, turned by
  // its magnetic course relative to the heading (with 3.14 for a half turn).
  ScreenPoint project(double lat, double lon) const;
};

// The active leg, the route and the time en route; nothing without an
// active point. While the link is not connected no route is drawn and the
// time reads "ETE:   N/A".
void draw_route(Context& ctx, const Projection& p, bool plan_view, EfisScene& scene);

}  // namespace sv

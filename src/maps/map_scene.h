#pragma once
// One drawing of the moving map as data: a north-up picture around the
// aircraft at the centre (map units, 0 to 100 across and down), with the
// store's objects, the weather stations' cloud symbols or echo pictures, the
// legends, the route, the aircraft picture and the caption. buildMapScene
// fills it and the picking table; the painter draws it. The scene is reused
// from drawing to drawing.
#include "efis/efis_scene.h"

#include <vector>

namespace sv {

struct Context;
struct Route;

inline constexpr double kMapBoxDeg = 4;  // objects strictly within this many degrees, each way

// An object the drawing placed: where (map units) and its store entry. Every
// drawn object is listed, also those past the picking table's room.
struct MapObject {
  int index = 0;
  double x = 0, y = 0;
};

struct MapScene {
  EfisScene shapes;  // outlines, circles, lines, VOR labels and the echo slots
  std::vector<MapObject> objects;
  int plane = 0;  // the aircraft picture shown, 0 (north) to 15, clockwise
  QString caption;
};

// The north-up projection the two maps share: k units a degree of latitude
// and of longitude alike, the centre position at (mid, mid).
struct NorthUp {
  double lat0, lon0, k, mid = 50;
  double x(double lon) const { return mid + k * (lon - lon0); }
  double y(double lat) const { return mid + k * (lat0 - lat); }
};

inline constexpr double kRouteRadius = 1;  // the circle marking a route point
inline constexpr double kMapSymbolRadius = 1.5;  // the circle marking a waypoint, on both maps

// The route's rows after the active point at (x, y): each joined to the one
// before by a line and marked by a small circle, in the colour given.
void add_route_rows(EfisScene& s, const Route& route, const NorthUp& p, double x, double y, QRgb colour);

// The colour of a store object's circle on the maps by its type letter:
// VOR blue, NDB yellow, waypoint white, airport cyan; 0 for any other.
QRgb map_type_colour(QChar type);

// The aircraft picture for a magnetic heading of 0 to 360: picture k covers
// up to 22.5 k + 11.25 degrees, rounded; 350 and above is picture 0 again.
int plane_picture(int mag_hdg);

// A pass of the drawing: reads the aircraft from the link, the store, the
// overlay toggles, the active leg and the route; writes MagHdg, the picking
// table and PrecipCount. False, with the scene and the display untouched,
// unless the main window names the map as the instrument window in use.
bool buildMapScene(Context& ctx, bool minimised, MapScene& scene);

}  // namespace sv

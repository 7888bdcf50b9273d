/*
 * Builds one moving-map drawing as data. buildMapScene clears the scene, the hit table and the
 * echo count. It projects north-up around the aircraft at 5 map units per degree per zoom step.
 * Then it adds store objects, legends, the aircraft picture index, and the active leg with the
 * route rows. Every placed object also enters the display's hit table through add_object, so later
 * picks match what was drawn.
 */
#include "maps/map_scene.h"

#include "efis/palette.h"
#include "efis/scene_symbols.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

namespace sv {

namespace {

constexpr QRgb kTextColour = kPalette[10];
constexpr QRgb kLeg = kPalette[13];      // magenta
constexpr QRgb kToTarget = kPalette[7];  // light grey
constexpr double kLegendRow = 6;
constexpr double kEchoOffset = 5;
constexpr double kCloudOffset = 2;
constexpr int kEchoPictures = 45;

// The same point goes to the picking table and to scene.objects, so both carry the coordinates the
// symbol was drawn at.
void add_object(MapScene& scene, DisplayState& display, double x, double y, int i) {
  display.add_hit(x, y, i);
  scene.objects.push_back({i, x, y});
}

void draw_map_objects(const WaypointStore& store, const NorthUp& p, MapScene& scene, DisplayState& display) {
  EfisScene& s = scene.shapes;
  for (int i = 1; i <= store.WaypCount; ++i) {
    const double lat = store.WaypPos[i][0];
    const double lon = store.WaypPos[i][1];
    // At zoom 3, k is 15 units a degree, so the ±4 degree box spans x from −10 to 110. Objects
    // just past the 0 to 100 edges are still drawn and listed.
    if (!(lat > p.lat0 - kMapBoxDeg && lat < p.lat0 + kMapBoxDeg && lon > p.lon0 - kMapBoxDeg &&
          lon < p.lon0 + kMapBoxDeg))
      continue;
    const auto& text = store.WaypText[i];
    // Only one-letter type words are drawn; any other entry is skipped.
    if (text[0].size() != 1) continue;
    const QChar type = text[0][0];
    const double x = p.x(lon), y = p.y(lat);
    if (type == u'C') {
      const WaypMarks& wx = store.WaypWx[i];
      if (display.Show_C) {
        // The cloud symbol and its hit point sit 2 units up and left of the station.
        const double cx = x - kCloudOffset, cy = y - kCloudOffset;
        draw_cloud(s, cx, cy, from_store_colour(wx.cover));
        add_object(scene, display, cx, cy, i);
      }
      // An echo needs a precip mark, a free slot and a picture from 1 to 45, stored zero-based.
      // The picture sits 5 units up and left, but its hit point stays on the station.
      if (display.Show_P && wx.precip != 0 && display.PrecipCount < kPrecipSlots && wx.picture >= 1 &&
          wx.picture <= kEchoPictures) {
        s.precip[display.PrecipCount] = {x - kEchoOffset, y - kEchoOffset, wx.picture - 1};
        ++display.PrecipCount;
        add_object(scene, display, x, y, i);
      }
      continue;
    }
    const bool shown = (type == u'A' && display.Show_A) || (type == u'V' && display.Show_V) ||
                       (type == u'N' && display.Show_N) || (type == u'W' && display.Show_W);
    if (!shown) continue;
    s.add_circle(x, y, kMapSymbolRadius, map_type_colour(type));
    add_object(scene, display, x, y, i);
    if (type == u'V') s.add_text(x - 3.5, y + 3, vor_label(text[1]), kTextColour);
  }
  // This tells the painter how many echo slots this pass filled.
  s.precip_count = display.PrecipCount;
}

void draw_map_route(const ProgramState& state, const NorthUp& p, EfisScene& s) {
  const ActiveLeg& leg = state.leg;
  if (!leg.has_target) return;
  const double tx = p.x(leg.ActiveLon), ty = p.y(leg.ActiveLat);
  if (leg.has_origin) {
    const double ox = p.x(leg.PrevWpt.lon), oy = p.y(leg.PrevWpt.lat);
    // With an origin, a grey line joins the aircraft at (50, 50) to the target, and the magenta
    // leg runs from origin to target. Without an origin, the aircraft line itself is magenta.
    s.add_line(50, 50, tx, ty, kToTarget);
    s.add_circle(tx, ty, kRouteRadius, kLeg);
    s.add_line(ox, oy, tx, ty, kLeg);
    s.add_circle(ox, oy, kRouteRadius, kLeg);
  } else {
    s.add_line(50, 50, tx, ty, kLeg);
    s.add_circle(tx, ty, kRouteRadius, kLeg);
  }
  // The rows chain on from the active target.
  add_route_rows(s, state.route, p, tx, ty, kLeg);
}

}  // namespace

void add_route_rows(EfisScene& s, const Route& route, const NorthUp& p, double x, double y, QRgb colour) {
  for (int j = 0; j < route.RouteCount && j < kRouteRows; ++j) {
    const double rx = p.x(route.RouteLon[j]), ry = p.y(route.RouteLat[j]);
    s.add_line(x, y, rx, ry, colour);
    s.add_circle(rx, ry, kRouteRadius, colour);
    // Each row's line starts at the previous point, giving target → row 0 → row 1. At most
    // kRouteRows rows are drawn.
    x = rx;
    y = ry;
  }
}

QRgb map_type_colour(QChar type) {
  switch (type.unicode()) {
    case 'V': return qRgb(0, 0, 255);
    case 'N': return qRgb(255, 255, 0);
    case 'W': return qRgb(255, 255, 255);
    case 'A': return qRgb(0, 255, 255);
    default: return 0;
  }
}

int plane_picture(int mag_hdg) {
  for (int k = 0; k < 16; ++k)
    if (mag_hdg <= num::cint(22.5 * k + 11.25)) return k;
  return 0;
}

bool buildMapScene(Context& ctx, bool minimised, MapScene& scene) {
  const Zaz& zaz = ctx.zaz;
  if (zaz.text(Zaz::Label14) != u"map") return false;
  ProgramState& state = ctx.state;
  DisplayState& display = state.display;
  SimLink& sim = ctx.sim;
  scene.shapes.clear();
  scene.objects.clear();
  display.HitCount = 0;
  display.PrecipCount = 0;

  // The scale is 5 units a degree per zoom step, for example 15 at zoom 3.
  const NorthUp p{sim.get_curr_lat(), sim.get_curr_lon(), 5.0 * display.Zoom};
  const double var = sim.get_MagVar();
  const double hdg = sim.get_curr_hdg();
  display.MagHdg = mag_heading(hdg, var);

  draw_map_objects(state.waypoints, p, scene, display);
  draw_legends(display, kLegendRow, scene.shapes);
  scene.plane = plane_picture(display.MagHdg);
  draw_map_route(state, p, scene.shapes);

  // Minimised, the caption reads distance@heading; otherwise it is reset to "Map" only when it
  // differs.
  if (minimised) scene.caption = zaz.text(Zaz::Dist) + u'@' + zaz.text(Zaz::Hdg);
  else if (scene.caption != u"Map") scene.caption = QStringLiteral("Map");
  return true;
}

}  // namespace sv

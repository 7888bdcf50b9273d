/*
 * buildEfisScene checks that the window may draw, resets the scene and the display's hit and
 * precipitation counts, and sets up a Projection from the link's position, zoom and magnetic
 * heading. It fills the range figures, heading text and wind arrow, then, outside the flight-plan
 * view, the store's objects and legends, and finally the route, so later shapes paint over earlier
 * ones. draw_objects writes both scene shapes and picking entries into the display; its
 * precipitation count lives in the display and is copied into the scene. add_text refills pooled
 * strings so repeated drawings allocate nothing new.
 */
#include "efis/efis_scene.h"

#include "efis/efis_route.h"
#include "efis/palette.h"
#include "efis/scene_symbols.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"

#include <algorithm>
#include <array>

namespace sv {

namespace {

constexpr QRgb kTextColour = kPalette[10];  // the windows' fore colour
constexpr double kSymbolRadius = 1.5;
constexpr double kBoxDeg = 5;  // objects within this many degrees of the aircraft, each way

QRgb type_colour(QChar type) {
  switch (type.unicode()) {
    case 'V': return qRgb(0, 0, 255);
    case 'N': return qRgb(255, 255, 0);
    case 'W': return qRgb(0, 255, 0);
    case 'A': return qRgb(0, 255, 255);
    // Any other type gives 0.
    default: return 0;
  }
}

// The arrow for a relative wind (0: from straight ahead, 90: from the right).
int wind_arrow(int rel) {
  if (rel >= 338 || rel < 23) return 4;
  if (rel < 69) return 5;
  if (rel < 115) return 6;
  if (rel < 161) return 7;
  if (rel < 207) return 0;
  if (rel < 253) return 1;
  if (rel < 299) return 2;
  return 3;
}

// "000" to "360", made once.
const QString& heading_text(int hdg) {
  static const auto texts = [] {
    std::array<QString, 361> out;
    for (int i = 0; i <= 360; ++i) out[i] = QString::number(i).rightJustified(3, u'0');
    return out;
  }();
  // Holds a heading outside 0 to 360; the returned reference stays valid only until the next such
  // call.
  static QString other;
  if (hdg >= 0 && hdg <= 360) return texts[hdg];
  other = QString::number(hdg).rightJustified(3, u'0');
  return other;
}

void draw_objects(const WaypointStore& store, const Projection& p, EfisScene& scene, DisplayState& display) {
  const double lat0 = p.own.lat, lon0 = p.own.lon;
  // Store entries are read from index 1 up to WaypCount inclusive.
  for (int i = 1; i <= store.WaypCount; ++i) {
    const double lat = store.WaypPos[i][0];
    const double lon = store.WaypPos[i][1];
    // Only objects strictly within 5 degrees of the aircraft in both latitude and longitude are
    // projected.
    if (!(lat > lat0 - kBoxDeg && lat < lat0 + kBoxDeg && lon > lon0 - kBoxDeg && lon < lon0 + kBoxDeg)) continue;
    const auto& text = store.WaypText[i];
    // The type must be exactly one character; other entries are skipped.
    if (text[0].size() != 1) continue;
    const QChar type = text[0][0];
    const bool station = type == u'C';
    const bool shown = station ? (display.Show_C || display.Show_P)
                               : (type == u'A' && display.Show_A) || (type == u'V' && display.Show_V) ||
                                     (type == u'N' && display.Show_N) || (type == u'W' && display.Show_W);
    if (!shown) continue;
    const ScreenPoint pt = p.project(lat, lon);
    if (station) {
      const WaypMarks& wx = store.WaypWx[i];
      if (display.Show_C) {
        draw_cloud(scene, pt.x - 2, pt.y - 2, from_store_colour(wx.cover));
        display.add_hit(pt.x - 2, pt.y - 2, i);
      }
      // At most 26 pictures; the store's pictures 1 to 45 become 0 to 44, placed 10 units left and
      // 5 up of the station.
      if (display.Show_P && wx.precip != 0 && display.PrecipCount < kPrecipSlots && wx.picture >= 1 &&
          wx.picture <= 45) {
        scene.precip[display.PrecipCount] = {pt.x - 10, pt.y - 5, wx.picture - 1};
        ++display.PrecipCount;
        display.add_hit(pt.x, pt.y, i);
      }
      continue;
    }
    const QRgb colour = type_colour(type);
    scene.add_circle(pt.x, pt.y, kSymbolRadius, colour);
    if (type == u'V') scene.add_text(pt.x - 3.5, pt.y + 3, vor_label(text[1]), kTextColour);
    display.add_hit(pt.x, pt.y, i);
  }
  // The scene's count follows the display's, which bounds every slot written above.
  scene.precip_count = display.PrecipCount;
}

}  // namespace

void EfisScene::clear() {
  shapes.clear();
  route.clear();
  text_count = 0;
  precip_count = 0;
  wind_arrow = -1;
  wind_speed = QString();
  ete_written = false;
}

void EfisScene::add_rect(bool filled, double x1, double y1, double x2, double y2, QRgb colour) {
  shapes.push_back({filled ? SceneShape::Filled : SceneShape::Outline, colour, x1, y1, x2, y2, -1});
}

void EfisScene::add_circle(double x, double y, double r, QRgb colour) {
  shapes.push_back({SceneShape::Circle, colour, x, y, r, 0, -1});
}

void EfisScene::add_line(double x1, double y1, double x2, double y2, QRgb colour) {
  shapes.push_back({SceneShape::Line, colour, x1, y1, x2, y2, -1});
}

void EfisScene::add_text(double x, double y, QStringView text, QRgb colour) {
  // The pool grows by one only when every kept string is in use.
  if (text_count == static_cast<int>(texts.size())) texts.emplace_back();
  QString& slot = texts[text_count];
  slot.resize(text.size());  // within the room it kept from the drawing before
  std::copy(text.begin(), text.end(), slot.begin());
  shapes.push_back({SceneShape::Text, colour, x, y, 0, 0, text_count});
  ++text_count;
}

bool buildEfisScene(Context& ctx, const EfisWindowState& window, EfisScene& scene) {
  const EfisVariantPoints& v = variant_points(window.variant);
  const ProgramState& state = ctx.state;
  const Zaz& zaz = ctx.zaz;
  // Returns before anything is changed, so a held window or a variant not matching Spec_Efis
  // leaves the scene and display as they were.
  if (window.held || state.parms.Spec_Efis != v.spec_efis) return false;
  if (v.needs_efis_in_use && zaz.text(Zaz::Label14) != u"efis") return false;

  DisplayState& display = ctx.state.display;
  SimLink& sim = ctx.sim;
  scene.variant = window.variant;
  scene.clear();
  display.HitCount = 0;
  display.PrecipCount = 0;

  Projection p;
  p.row = v.row;
  p.own.lat = sim.get_curr_lat();
  p.own.lon = sim.get_curr_lon();

  // Zoom is never below 3; scale is 5 units per degree per zoom step, so zoom 3 gives 15.
  if (display.Zoom <= 3) display.Zoom = 3;
  const RangeFigures& range = range_figures(display.Zoom, v.table_b);
  scene.range_inner = range.inner;
  scene.range_outer = range.outer;
  p.scale = 5.0 * display.Zoom;

  p.own.var = sim.get_MagVar();
  const double hdg = sim.get_curr_hdg();
  const int mag = mag_heading(hdg, p.own.var);
  display.MagHdg = mag;
  p.mag_hdg = mag;
  scene.heading = heading_text(mag);

  const QString& wind_dir = zaz.text(Zaz::WindDir);
  if (!wind_dir.isEmpty()) {
    if (const auto w = num::parse(wind_dir)) {
      // Wind from 270 with heading 90 gives 540, brought to 180, which is arrow 0; a result of
      // exactly 360 stays and gives arrow 4.
      int rel = num::cint(*w) - mag + 360;
      if (rel > 360) rel -= 360;
      if (rel < 0) rel += 360;
      scene.wind_arrow = wind_arrow(rel);
      // The speed is taken only with a parsable direction; otherwise clear's -1 leaves no arrow.
      scene.wind_speed = zaz.text(Zaz::WindSpd);
    }
  }

  // The flight-plan view leaves the store's symbols and the legends out.
  if (!window.flight_plan_view) {
    draw_objects(state.waypoints, p, scene, display);
    draw_legends(display, v.legend_row, scene);
  }
  draw_route(ctx, p, window.flight_plan_view, scene);

  // Minimised, the caption reads distance@heading; otherwise it is reassigned only when it
  // differs, so a steady caption costs no new string.
  if (window.minimised) scene.caption = zaz.text(Zaz::Dist) + u'@' + zaz.text(Zaz::Hdg);
  else if (scene.caption != QLatin1String(v.caption)) scene.caption = QLatin1String(v.caption);
  return true;
}

}  // namespace sv

// svdrive map: one drawing of the moving map around the simulated aircraft,
// from the waypoint store as the program loads it, with a pick, Send To GPS
// Lock, a tuning and a picture of it on request.
#include "driver/display_setup.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "efis/palette.h"
#include "efis/scene_symbols.h"
#include "maps/map_painter.h"
#include "maps/map_panel.h"
#include "maps/map_scene.h"
#include "mainwin/program.h"
#include "shared/num.h"

#include <QPainter>

namespace sv {

namespace {

// Prints the heading and counts, then one line per drawn object with its WaypText index and
// four-decimal coordinates, adding the VOR label or the station identifier, and then the scene's
// line shapes.
void print_map_scene(QTextStream& out, const Context& ctx, const MapScene& scene) {
  const DisplayState& d = ctx.state.display;
  const WaypointStore& store = ctx.state.waypoints;
  out << "MagHdg " << d.MagHdg << '\n'
      << "picture " << scene.plane << '\n'
      << "hits " << d.HitCount << '\n'
      << "PrecipCount " << d.PrecipCount << '\n'
      << "caption " << scene.caption << '\n';
  for (const MapObject& o : scene.objects) {
    // The object's index is used directly as a WaypText row.
    const auto& text = store.WaypText[o.index];
    out << "obj " << text[0] << ' ' << o.index << ' ' << num::fmt4(o.x) << ' ' << num::fmt4(o.y);
    if (text[0] == u"V") out << ' ' << vor_label(text[1]);
    else if (text[0] == u"C") out << ' ' << text[2];  // the station's identifier
    out << '\n';
  }
  // Shapes other than lines are not printed; a line is named magenta when its colour equals
  // palette entry 13 and grey for any other colour.
  for (const SceneShape& s : scene.shapes.shapes)
    if (s.kind == SceneShape::Line)
      out << "line " << num::fmt4(s.x1) << ' ' << num::fmt4(s.y1) << ' ' << num::fmt4(s.x2) << ' ' << num::fmt4(s.y2) << ' '
          << (s.colour == kPalette[13] ? "magenta" : "grey") << '\n';
}

// --size takes WxH with each side from 1 to 4000: "800x600" is accepted, while "800", "0x600" or
// "axb" are refused because toInt yields 0 or the split gives no two parts.
bool paint_map_png(const MapScene& scene, const QString& path, const QString& size_arg) {
  QSize size(kMapWidthPx, kMapHeightPx);
  if (!size_arg.isEmpty()) {
    const QStringList wh = size_arg.split(u'x');
    const int w = wh.value(0).toInt(), h = wh.value(1).toInt();
    if (wh.size() != 2 || w < 1 || h < 1 || w > 4000 || h > 4000) return false;
    size = QSize(w, h);
  }
  return save_display_png(size, path, [&](QPainter& p, const QRectF& target) { paint_map_scene(p, scene, target); });
}

}  // namespace

int drive_map(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  QTextStream& out = d.out;
  if (!start_map_command(d, args, QStringLiteral("map"))) return 2;

  DisplayState& display = ctx.state.display;
  // The overlays are reset before set_display applies this command's options.
  display.reset_overlays();
  if (!set_display(d, args, QStringLiteral("map"), QStringLiteral("map"), 3)) return 2;

  MapScene scene;
  // When no scene is built, nothing is picked or painted.
  if (!buildMapScene(ctx, false, scene)) {
    out << "not drawn\n";
    return 1;
  }
  print_map_scene(out, ctx, scene);

  // A step the pick does not offer is told and skipped; the rest still runs
  // and the command fails.
  bool skipped = false;
  // A malformed pick or tune ends the command with 2 straight away, while a hidden send or tune
  // only marks it skipped and the PNG is still painted.
  if (args.has(QStringLiteral("pick"))) {
    const auto at = pick_point(ctx, ctx.state.display.hits(), args.text(QStringLiteral("pick")));
    if (!at) {
      out << "svdrive map: --pick takes X,Y in map units or @TEXT naming a drawn object\n";
      return 2;
    }
    MapPanel panel(ctx);
    // When the pick finds nothing, a requested send or tune cannot run and counts as skipped.
    if (!panel.Form_MouseDown(true, at->x(), at->y(), display.Show_P)) {
      out << "pick none\n";
      skipped = args.has(QStringLiteral("send")) || args.has(QStringLiteral("tune"));
    } else {
      print_panel(out, panel, "weather");
      if (args.has(QStringLiteral("send")) && !panel.shown[MapPanel::kSend]) {
        out << "send hidden\n";
        skipped = true;
      } else if (args.has(QStringLiteral("send"))) {
        panel.Command15_Click();
        const ActiveLeg& leg = ctx.state.leg;
        out << "active " << ctx.zaz.text(Zaz::FWAYP) << ' ' << num::fmt4(leg.ActiveLat) << ' ' << num::fmt4(leg.ActiveLon)
            << " from " << num::fmt4(leg.PrevWpt.lat) << ' ' << num::fmt4(leg.PrevWpt.lon) << '\n';
      }
      const QString tune = args.text(QStringLiteral("tune"));
      if (!tune.isEmpty()) {
        const int radio = radio_named(tune);
        if (radio == 0) {
          out << "svdrive map: --tune takes N1, N2 or ADF\n";
          return 2;
        }
        if (!panel.shown[radio]) {
          out << "tune hidden\n";
          skipped = true;
        } else {
          panel.tune(radio);
          const SimRadios& r = d.program.aircraft().radios();
          const double code = radio == 1 ? r.nav1 : radio == 2 ? r.nav2 : r.adf;
          out << "tuned " << tune << ' ' << num::str(code) << '\n';
        }
      }
    }
  }

  // A PNG that cannot be painted returns 1 even when no step was skipped.
  if (args.has(QStringLiteral("png")) &&
      !paint_map_png(scene, args.text(QStringLiteral("png")), args.text(QStringLiteral("size")))) {
    out << "svdrive map: cannot paint " << args.text(QStringLiteral("png")) << '\n';
    return 1;
  }
  return skipped ? 1 : 0;
}

}  // namespace sv

// svdrive efis-scene: one drawing of an EFIS display around the simulated
// aircraft, from the waypoint store as the program loads it, with a pick, a
// tuning and a picture of it on request.
#include "driver/display_setup.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "driver/efis_timeline.h"
#include "driver/route_list.h"
#include "efis/efis_art.h"
#include "efis/efis_painter.h"
#include "efis/efis_scene.h"
#include "efis/info_panel.h"
#include "efis/scene_symbols.h"
#include "mainwin/parms_file.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/file_dialog.h"
#include "shared/num.h"
#include "weather/station_list_fill.h"

#include <QFileInfo>
#include <QPainter>

namespace sv {

namespace {

std::optional<EfisVariant> variant_named(const QString& name) {
  // No --window means floating.
  if (name.isEmpty() || name == u"floating") return EfisVariant::Floating;
  if (name == u"special") return EfisVariant::Special;
  if (name == u"panel") return EfisVariant::Panel;
  return std::nullopt;
}

void print_efis_scene(QTextStream& out, const Context& ctx, const EfisScene& scene) {
  const DisplayState& d = ctx.state.display;
  const WaypointStore& store = ctx.state.waypoints;
  out << "heading " << scene.heading << '\n';
  out << "range " << scene.range_inner << ' ' << scene.range_outer << '\n';
  // A negative arrow means there is no wind to show.
  if (scene.wind_arrow >= 0) out << "wind " << scene.wind_arrow << ' ' << scene.wind_speed << '\n';
  else out << "wind none\n";
  // "(kept)" means the scene left its ETE unwritten.
  out << "ete " << (scene.ete_written ? scene.ete : QStringLiteral("(kept)")) << '\n';
  out << "hits " << d.HitCount << '\n';
  // Hit rows are 1-based, so the loop runs from 1 up to kept_hits inclusive.
  for (int i = 1; i <= d.kept_hits(); ++i) {
    const HitRow& row = d.HitTable[i];
    const QString& type = store.WaypText[row.index][0];
    out << "obj " << type << ' ' << row.index << ' ' << num::fmt4(row.x) << ' ' << num::fmt4(row.y);
    if (type == u"V") out << ' ' << vor_label(store.WaypText[row.index][1]);
    out << '\n';
  }
  const Zaz& zaz = ctx.zaz;
  for (const RoutePoint& p : scene.route) {
    QString k = QString::number(p.row), name;
    // Row -2 is the previous point and -1 the active one; any other row indexes the waypoint list,
    // and a row past its end prints with no name.
    if (p.row == -2) {
      k = QStringLiteral("prev");
      name = ctx.state.leg.PrevName;
    } else if (p.row == -1) {
      k = QStringLiteral("active");
      name = zaz.text(Zaz::FWAYP);
    } else if (p.row < zaz.WaypLst().size()) {
      name = zaz.WaypLst()[p.row];
    }
    out << "route " << k << ' ' << num::fmt4(p.x) << ' ' << num::fmt4(p.y) << ' ' << name << '\n';
  }
}

// Tunes and prints each radio value the simulated aircraft takes, with the simulated time.
void tune_and_watch(Driven& d, InfoPanel& panel, int radio) {
  SimAircraft& aircraft = d.program.aircraft();
  // Only values that differ from the last report are printed; last then moves on, so each change
  // is printed once.
  SimRadios last = aircraft.radios();
  const qint64 start = d.clock.now_ms();
  const auto report = [&] {
    const SimRadios& now = aircraft.radios();
    const auto line = [&](const char* call, double before, double after) {
      if (before != after) d.out << d.clock.now_ms() - start << " ms " << call << '(' << num::str(after) << ")\n";
    };
    line("upd_Nav1OBS", last.obs1, now.obs1);
    line("upd_Nav2OBS", last.obs2, now.obs2);
    line("upd_nav1", last.nav1, now.nav1);
    line("upd_nav2", last.nav2, now.nav2);
    line("upd_adf", last.adf, now.adf);
    last = now;
  };
  // report holds locals by reference, so the connection must end before this function returns; it
  // lives only for the tuning and its 2 s of simulated time.
  const auto watch = QObject::connect(&aircraft, &SimAircraft::changed, report);
  panel.tune(radio);
  d.clock.advance(2000);
  QObject::disconnect(watch);
}

bool paint_efis_png(const EfisScene& scene, const Context& ctx, EfisVariant variant, const QString& path) {
  const QSize size(452, 400);
  // A face picture covers the Special variant, and the Floating one when Efis is 1; otherwise a
  // plain face is painted under the scene.
  const bool face = variant == EfisVariant::Special || (variant == EfisVariant::Floating && ctx.state.parms.Efis == 1);
  return save_display_png(size, path, [&](QPainter& p, const QRectF& target) {
    p.fillRect(target, Qt::black);
    if (!face) paint_efis_plain_face(p, target, variant_points(variant).row);
    paint_efis_scene(p, scene, target);
    if (face) {
      // The floating face stands a little off the display's corner, as on its window.
      const QRectF at = variant == EfisVariant::Special ? target
                                                        : QRectF(-2.0 / 226 * size.width(), 10.0 / 200 * size.height(),
                                                                 228.0 / 226 * size.width(), 190.0 / 200 * size.height());
      p.drawImage(at, face_picture(variant));
    }
    // Readouts are painted last, on top of the face.
    paint_efis_readouts(p, scene, target);
  });
}

}  // namespace

int drive_efis_scene(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  QTextStream& out = d.out;
  const auto lat = args.number(QStringLiteral("lat"));
  const auto lon = args.number(QStringLiteral("lon"));
  const auto hdg = args.number(QStringLiteral("hdg"));
  const auto variant = variant_named(args.text(QStringLiteral("window")));
  // Every value is checked before the store loads.
  if (!lat || !lon || !hdg || !variant) {
    out << "svdrive efis-scene: --lat, --lon and --hdg take numbers; --window is floating, special or panel\n";
    return 2;
  }
  if (!load_display_store(d, args, QStringLiteral("efis-scene"))) return 2;
  // This is set after the store loads, because loading rereads the settings and would lose it.
  ctx.state.parms.Spec_Efis = static_cast<int16_t>(variant_points(*variant).spec_efis);

  SimAircraft& aircraft = d.program.aircraft();
  aircraft.place(*lat, *lon, *hdg, 10000, args.number(QStringLiteral("tas")).value_or(0));
  aircraft.set_magvar(args.number(QStringLiteral("magvar")).value_or(0));

  const QString wind = args.text(QStringLiteral("wind"));
  // "270/15" gives direction "270" and speed "15"; without a slash the speed box is set empty.
  if (!wind.isEmpty()) {
    const QStringList parts = wind.split(u'/');
    ctx.zaz.set_text(Zaz::WindDir, parts.value(0));
    ctx.zaz.set_text(Zaz::WindSpd, parts.value(1));
  }
  // The display is "efis", at zoom step 5 unless --zoom gives one.
  if (!set_display(d, args, QStringLiteral("efis-scene"), QStringLiteral("efis"), 5)) return 2;
  const DisplayState& display = ctx.state.display;

  // The Special and Panel EFIS run as windows on simulated time.
  if (args.has(QStringLiteral("seconds")) && *variant != EfisVariant::Floating)
    return run_efis_timeline(d, args, *variant);

  EfisWindowState window;
  window.variant = *variant;
  window.flight_plan_view = args.has(QStringLiteral("fplan"));
  EfisScene scene;
  if (!buildEfisScene(ctx, window, scene)) {
    out << "not drawn\n";
    return 1;
  }
  print_efis_scene(out, ctx, scene);

  // A tuning the pick does not offer is told and skipped; the picture is
  // still painted and the command fails.
  bool skipped = false;
  if (args.has(QStringLiteral("pick"))) {
    // Only X,Y is accepted here, not the "@TEXT" form.
    const auto at = pick_point(args.text(QStringLiteral("pick")));
    if (!at) {
      out << "svdrive efis-scene: --pick takes X,Y in display units\n";
      return 2;
    }
    InfoPanel panel(ctx);
    if (!panel.Form_MouseDown(true, at->x(), at->y(), display.Show_P || window.flight_plan_view)) {
      out << "pick none\n";
      // With no pick, a requested tuning counts as skipped, so the command returns 1.
      skipped = args.has(QStringLiteral("tune"));
    } else {
      print_panel(out, panel, "brief");
      const QString tune = args.text(QStringLiteral("tune"));
      if (!tune.isEmpty()) {
        const int radio = radio_named(tune);
        // An unknown radio name stops the command before any picture is painted.
        if (radio == 0) {
          out << "svdrive efis-scene: --tune takes N1, N2 or ADF\n";
          return 2;
        }
        // Radios 1 to 3 index the panel's N1, N2 and ADF buttons; a hidden button is not pressed.
        if (panel.shown[radio]) {
          tune_and_watch(d, panel, radio);
        } else {
          out << "tune hidden\n";
          skipped = true;
        }
      }
    }
  }

  // A failed picture returns 1, whether or not a tuning was skipped.
  if (args.has(QStringLiteral("png")) && !paint_efis_png(scene, ctx, *variant, args.text(QStringLiteral("png")))) {
    out << "svdrive efis-scene: cannot paint " << args.text(QStringLiteral("png")) << '\n';
    return 1;
  }
  return skipped ? 1 : 0;
}

}  // namespace sv

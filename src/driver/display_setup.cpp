/*
 * Prepares the display commands. load_display_store reads the settings and the station list, loads
 * the waypoints, then loads and sends a --plan or sends a --route list. start_map_command checks
 * --lat and --lon before calling it and places the aircraft only after the store has loaded.
 * set_display then sets the display's label, zoom and overlay. pick_point and radio_named read
 * command-line values, and save_display_png paints a display into a PNG file.
 */
#include "driver/display_setup.h"

#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/route_list.h"
#include "mainwin/parms_file.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "platform/file_dialog.h"
#include "shared/num.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace sv {

bool start_map_command(Driven& d, const DriverArgs& args, const QString& command) {
  const auto lat = args.number(QStringLiteral("lat"));
  const auto lon = args.number(QStringLiteral("lon"));
  // The coordinates are checked before anything loads, so a bad command line leaves the store
  // untouched.
  if (!lat || !lon) {
    d.out << "svdrive " << command << ": --lat and --lon take numbers\n";
    return false;
  }
  if (!load_display_store(d, args, command)) return false;
  SimAircraft& aircraft = d.program.aircraft();
  // Heading 0 when --hdg is absent; the aircraft always stands at 10000 ft.
  aircraft.place(*lat, *lon, args.number(QStringLiteral("hdg")).value_or(0), 10000, 0);
  aircraft.set_magvar(args.number(QStringLiteral("magvar")).value_or(0));
  return true;
}

bool load_display_store(Driven& d, const DriverArgs& args, const QString& command) {
  Context& ctx = d.program.ctx();
  // The settings are read first, so every later step works in the folder's settings.
  ctx.state.parms = read_parms(ctx.folder);
  // A non-empty result is the reason the list could not be read; it is printed and the command
  // stops.
  if (const QString unread = read_station_list(ctx); !unread.isEmpty()) {
    d.out << "svdrive " << command << ": " << unread << '\n';
    return false;
  }
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();

  // --plan wins when both are given; with neither, the store loads but no route is sent.
  if (args.has(QStringLiteral("plan"))) {
    // The plan path is queued as the file dialog's answer, so load_plan gets that file without a
    // window.
    d.files.answers = {resolve_file(ctx, args.text(QStringLiteral("plan")))};
    if (!load_plan(ctx)) return false;
    send_route(ctx);
  } else if (args.has(QStringLiteral("route"))) {
    const RouteList list = read_route_list(resolve_file(ctx, args.text(QStringLiteral("route"))));
    if (!list.error.isEmpty()) {
      d.out << "svdrive " << command << ": " << list.error << '\n';
      return false;
    }
    put_route(ctx, list.points);
    send_route(ctx);
  }
  return true;
}

std::optional<QPointF> pick_point(const QString& text) {
  const QStringList xy = text.split(u',');
  const auto x = num::parse(xy.value(0));
  const auto y = num::parse(xy.value(1));
  // The size is checked after parsing: "5,7" gives (5,7), "5" fails on the missing y, and "5,7,9"
  // fails on the size.
  if (xy.size() != 2 || !x || !y) return std::nullopt;
  return QPointF(*x, *y);
}

std::optional<QPointF> pick_point(const Context& ctx, std::span<const HitRow> drawn, const QString& text) {
  // Text without a leading '@' is read as X,Y.
  if (!text.startsWith(u'@')) return pick_point(text);
  const QString name = text.mid(1);
  // Rows are searched in drawn order, so the first drawn match wins; the match is case-insensitive
  // and on the name column.
  for (const HitRow& row : drawn)
    if (ctx.state.waypoints.WaypText[row.index][1].contains(name, Qt::CaseInsensitive)) return QPointF(row.x, row.y);
  return std::nullopt;
}

namespace {
bool show_only(DisplayState& d, const QString& letter) {
  // Every overlay is cleared first, so exactly one is on afterwards; an unknown letter leaves all
  // of them off and returns false.
  d.Show_W = d.Show_A = d.Show_V = d.Show_N = d.Show_C = d.Show_P = false;
  if (letter == u"A") d.Show_A = true;
  else if (letter == u"V") d.Show_V = true;
  else if (letter == u"N") d.Show_N = true;
  else if (letter == u"W") d.Show_W = true;
  else if (letter == u"C") d.Show_C = true;
  else if (letter == u"P") d.Show_P = true;
  else return false;
  return true;
}
}  // namespace

bool set_display(Driven& d, const DriverArgs& args, const QString& command, const QString& in_use, int32_t zoom) {
  Context& ctx = d.program.ctx();
  ctx.zaz.set_text(Zaz::Label14, in_use);
  DisplayState& display = ctx.state.display;
  // A fractional --zoom is truncated by the cast.
  display.Zoom = static_cast<int32_t>(args.number(QStringLiteral("zoom")).value_or(zoom));
  // Without --show, the overlays keep their loaded values.
  if (args.has(QStringLiteral("show")) && !show_only(display, args.text(QStringLiteral("show")))) {
    d.out << "svdrive " << command << ": --show takes one of A, V, N, W, C, P\n";
    return false;
  }
  return true;
}

int radio_named(const QString& name) {
  // Matching is case-sensitive, so "n1" gives 0.
  return name == u"N1" ? 1 : name == u"N2" ? 2 : name == u"ADF" ? 3 : 0;
}

bool save_display_png(const QSize& size, const QString& path,
                      const std::function<void(QPainter& p, const QRectF& target)>& paint) {
  // Painting needs a GUI application; under a plain core application, false is returned before any
  // picture is made.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
  // Painting is ended before the save, so the file holds the finished picture.
  p.end();
  return img.save(path, "PNG");
}

}  // namespace sv

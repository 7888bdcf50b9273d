// svdrive planner: the map planner opened on the loaded waypoint store with
// the simulated aircraft placed, its controls and the go-to window's run step
// by step as the user would press them, then what the planner, the route and
// the radios hold.
#include "driver/display_setup.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "maps/goto_point.h"
#include "maps/map_planner.h"
#include "maps/planner_painter.h"
#include "mainwin/program.h"
#include "shared/num.h"

#include <QPainter>
#include <functional>

namespace sv {

namespace {

// Prints one line per hit the planner recorded, then a summary of the scene: shapes counted by
// kind, and where the aircraft picture sits.
void print_objects(QTextStream& out, const Context& ctx, const MapPlanner& planner) {
  const WaypointStore& store = ctx.state.waypoints;
  for (const HitRow& row : planner.state().hits()) {
    // row.index is an index into the store's text rows; field 0 is printed as the object's kind
    // and fields 0 and 1 feed the label.
    const auto& text = store.WaypText[row.index];
    // An empty first field passes a null QChar, so field 0 is only indexed when it has at least
    // one character.
    out << "obj " << text[0] << ' ' << row.index << ' ' << num::fmt4(row.x) << ' ' << num::fmt4(row.y) << ' '
        << planner_label(text[0].isEmpty() ? QChar() : text[0][0], text[1]) << '\n';
  }
  int lines = 0, labels = 0;
  // Only Line and Text shapes are counted; shapes of any other kind add to neither total.
  for (const SceneShape& s : planner.scene().shapes.shapes) {
    lines += s.kind == SceneShape::Line ? 1 : 0;
    labels += s.kind == SceneShape::Text ? 1 : 0;
  }
  out << "scene " << planner.state().PlannerHitCount() << " objects, " << labels << " labels, " << lines
      << " route lines, picture " << planner.scene().plane << " at " << num::fmt4(planner.scene().plane_left) << ' '
      << num::fmt4(planner.scene().plane_top) << '\n';
}

// Saves the scene at the planner's fixed pixel size, drawing it through the same painter the
// planner uses; returns whether save_display_png wrote the file.
bool paint_planner_png(const PlannerScene& scene, const QString& path) {
  return save_display_png(QSize(kPlannerWidthPx, kPlannerHeightPx), path,
                          [&](QPainter& p, const QRectF& target) { paint_planner_scene(p, scene, target); });
}

// Prints the end state: the planner's centre, pan start, zoom, hit count and frame, the go-to box,
// the route list against the route arrays, the active leg, and the radio frequencies.
void print_end(QTextStream& out, Context& ctx, const MapPlanner& planner, const GotoPoint& go, const SimRadios& radios) {
  const PlannerState& s = planner.state();
  const PlannerFrame& f = planner.frame();
  const ActiveLeg& leg = ctx.state.leg;
  const Route& route = ctx.state.route;
  out << "centre " << num::fmt4(s.PlannerCentreLat) << ' ' << num::fmt4(s.PlannerCentreLon) << '\n'
      << "panfrom " << num::fmt4(s.PanFromLat) << ' ' << num::fmt4(s.PanFromLon) << '\n'
      << "zoom " << ctx.state.display.Zoom << '\n'
      << "hits " << s.PlannerHitCount() << '\n'
      << "frame " << f.Text7 << " | " << f.Text6 << " | " << f.Text5 << " | " << f.Text3 << " | " << f.Text4
      << " | " << f.Text8 << " at " << f.left << ' ' << f.top << '\n';
  // The names are taken by the frame's button index, so their order has to follow PlannerFrame's
  // shown[] slots.
  static const char* const kButtons[] = {"Add to plan", "N1", "N2", "ADF"};
  QStringList buttons;
  for (int b = 0; b < PlannerFrame::kButtonCount; ++b)
    if (f.shown[b]) buttons << QLatin1String(kButtons[b]);
  out << "buttons " << buttons.join(QStringLiteral(", ")) << '\n'
      << "goto-box " << go.text() << '\n'
      << "route " << route.RouteCount << " rows, " << ctx.zaz.RouteRows() << " items\n";
  // Walks the list rows, which can outnumber the route arrays; coordinates, altitude and speed are
  // added only for rows below RouteCount.
  for (int i = 0; i < ctx.zaz.RouteRows(); ++i) {
    out << "  " << ctx.zaz.WaypLst()[i] << " | " << ctx.zaz.AltLst()[i] << " | " << ctx.zaz.SpdLst()[i];
    // For example, with 3 list items and RouteCount 2, the third line shows only the name,
    // altitude and speed from the list.
    if (i < route.RouteCount)
      out << " | " << num::fmt4(route.RouteLat[i]) << ' ' << num::fmt4(route.RouteLon[i]) << ' ' << num::str(route.RouteAlt[i])
          << ' ' << num::str(route.RouteSpd[i]);
    out << '\n';
  }
  out << "FWAYP " << ctx.zaz.text(Zaz::FWAYP) << '\n'
      << "target " << num::fmt4(leg.ActiveLat) << ' ' << num::fmt4(leg.ActiveLon) << '\n'
      << "PrevWpt " << num::fmt4(leg.PrevWpt.lat) << ' ' << num::fmt4(leg.PrevWpt.lon) << ' ' << leg.PrevName << '\n'
      << "radios nav1 " << num::str(radios.nav1) << " nav2 " << num::str(radios.nav2) << " adf "
      << num::str(radios.adf) << '\n';
}

}  // namespace

// Runs each positional step in order against one planner and one go-to window. A bad point or an
// unknown step returns 2 at once, and a PNG that cannot be painted returns 1; in both cases the
// end state is not printed and the planner is not unloaded.
int drive_planner(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  QTextStream& out = d.out;
  if (!start_map_command(d, args, QStringLiteral("planner"))) return 2;

  // Of the four callbacks only the second does anything: it prints a line so the output shows when
  // the planner returns to its place.
  MapPlanner planner(ctx, {[] {}, [&out] { out << "planner returns to its place\n"; }, [] {}, [] {}});
  GotoPoint go(ctx, planner);
  planner.load();

  // A bar item is pressed as a user would: mouse down, mouse up, then click, in that order.
  const auto bar_item = [&](int item) {
    planner.Label7_MouseDown(item);
    planner.Label7_MouseUp(item);
    planner.Label7_Click(item);
  };
  const QString overlays = QStringLiteral("AVNW");
  bool skipped = false;  // a step the frame does not offer: told, skipped, and the command fails
  for (const QString& step : args.positional) {
    // "alt=3000" splits into name "alt" and value "3000"; a step without '=' gives the whole step
    // as name and an empty value, so has_value tells "alt=" apart from "alt".
    const QString name = step.section(u'=', 0, 0);
    const QString value = step.section(u'=', 1);
    const bool has_value = step.contains(u'=');
    // The overlay letter's position in "AVNW" is the bar item pressed: "show=N" presses item 2. A
    // value longer than one character falls through to the later branches.
    if (name == u"show" && value.size() == 1 && overlays.contains(value)) {
      bar_item(static_cast<int>(overlays.indexOf(value)));
    } else if (step == u"zoom-in" || step == u"zoom-out") {
      bar_item(step == u"zoom-in" ? MapPlanner::kPlus : MapPlanner::kMinus);
    } else if (step == u"names") {
      planner.Label12_Click();
    } else if (name == u"right" || name == u"left") {
      // The value is read as X,Y in planner units or as @TEXT naming one of the current hits.
      const auto at = pick_point(ctx, planner.state().hits(), value);
      if (!at) {
        out << "svdrive planner: " << name << "= takes X,Y in planner units or @TEXT naming a drawn object\n";
        return 2;
      }
      // The first argument is true for a right press and false for a left one.
      planner.frame().Form_MouseDown(name == u"right", at->x(), at->y());
    } else if (name == u"alt" && has_value) {
      planner.Text13 = value;
    } else if (name == u"speed" && has_value) {
      planner.Text14 = value;
    } else if (step == u"add") {
      if (planner.frame().shown[PlannerFrame::kAdd]) {
        planner.Command15_Click();
      } else {
        out << "add hidden\n";
        skipped = true;
      }
    } else if (const int radio = name == u"tune" ? radio_named(value) : 0) {
      if (planner.frame().shown[radio]) {
        planner.frame().tune(radio);
      } else {
        out << "tune hidden\n";
        skipped = true;
      }
    } else if (name == u"find" && has_value) {
      // The search text is set first, then the Find command runs on it; the box's text after the
      // search is printed.
      go.set_text(value);
      go.Command1_Click();
      out << "found " << go.text() << '\n';
    } else if (step == u"next") {
      go.Command2_Click();
      out << "found " << go.text() << '\n';
    } else if (name == u"goto" || name == u"goto-add") {
      if (has_value) go.set_text(value);
      // Without a value, the go-to commands use whatever text the box already holds, for example a
      // name found earlier.
      if (name == u"goto") go.Command3_Click();
      else go.Command4_Click();
    } else if (step == u"objects") {
      print_objects(out, ctx, planner);
    } else if (name == u"png" && has_value) {
      if (!paint_planner_png(planner.scene(), value)) {
        out << "svdrive planner: cannot paint " << value << '\n';
        return 1;
      }
    } else {
      out << "svdrive planner: unknown step " << step << '\n';
      return 2;
    }
  }
  // Hidden add or tune steps do not stop the run, but they turn the exit code into 1 after the end
  // state is printed.
  print_end(out, ctx, planner, go, d.program.aircraft().radios());
  planner.unload();
  return skipped ? 1 : 0;
}

}  // namespace sv

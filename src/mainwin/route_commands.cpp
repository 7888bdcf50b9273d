/*
 * Implements the main window's route commands; each one edits the row lists and Route in the same
 * call. Point-taking commands first build a PointEntry from the last waypoint search and the
 * AltHld and Speed boxes, and return early if any part fails to convert. Changes to the active leg
 * go through activate and write_hold_readouts. The selected row only counts when it lies inside
 * both the lists and Route, so a mismatch turns a row command into an active-leg command or a
 * no-op.
 */
#include "mainwin/route_commands.h"

#include "mainwin/advance_route.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/wps_coords.h"
#include "shared/zaz.h"

namespace sv {

namespace {

// The selected row when it is a row of the route, else -1.
int selected(const Context& ctx) {
  const int k = ctx.zaz.selected_row();
  // k must be below both counts, so RouteCount 3 with 4 list rows accepts rows 0 to 2 only.
  return k >= 0 && k < ctx.state.route.RouteCount && k < ctx.zaz.RouteRows() ? k : -1;
}

std::optional<double> box_number(const Context& ctx, Zaz::Field box) { return num::parse(ctx.zaz.text(box)); }

// Everything a point-taking command needs, converted before anything changes:
// the row the last waypoint search left current, and the two boxes.
struct PointEntry {
  QString name;
  LatLon pos;
  double alt = 0, spd = 0;
  QString alt_text, spd_text;
  RouteRow row() const { return {pos.lat, pos.lon, alt, spd}; }
};

std::optional<PointEntry> point_entry(const Context& ctx) {
  const auto& found = ctx.state.wps.current;
  // Without a current search result, or without a position for it, there is no entry.
  const auto pos = found ? wps_position(*found) : std::nullopt;
  const auto alt = box_number(ctx, Zaz::AltHld);
  const auto spd = box_number(ctx, Zaz::Speed);
  if (!pos || !alt || !spd) return std::nullopt;
  // The box texts are kept as typed for the lists, beside the parsed numbers for Route.
  return PointEntry{found->Name, *pos, *alt, *spd, ctx.zaz.text(Zaz::AltHld), ctx.zaz.text(Zaz::Speed)};
}

void start_nav_timer(Context& ctx) {
  ctx.hooks.set_Timer1_interval(kNavTickMs);
  ctx.state.leg.FirstFix = 1;
}

void write_hold_readouts(Context& ctx) {
  ctx.zaz.set_text(Zaz::AltHold, QString::number(ctx.state.leg.HoldAlt));
  ctx.zaz.set_text(Zaz::SpdHold, num::str(ctx.state.leg.HoldSpd));
}

// Makes the found point the active point with the boxes' holds; false, with
// nothing changed, when the altitude is no 32-bit whole number.
bool activate(Context& ctx, const PointEntry& e) {
  const auto hold = num::to_int32(e.alt);
  if (!hold) return false;
  ActiveLeg& leg = ctx.state.leg;
  leg.set_target(e.pos.lat, e.pos.lon);
  leg.HoldAlt = *hold;
  leg.HoldSpd = e.spd;
  ctx.zaz.set_text(Zaz::FWAYP, e.name);
  write_hold_readouts(ctx);
  return true;
}

void invalid_entry(Context& ctx) {
  ctx.box.show(QLatin1String(kInvalidEntry), QLatin1String(kAppTitle), Buttons::Ok);
}

}  // namespace

void send_route(Context& ctx) {
  // Send needs rows in both Route and the lists; otherwise nothing, not even the timer, changes.
  if (ctx.state.route.RouteCount <= 0 || ctx.zaz.RouteRows() == 0) return;
  ActiveLeg& leg = ctx.state.leg;
  leg.ActiveDist = 0;
  leg.NextDist = 0;
  // The callback rewrites the hold read-outs from the leg's HoldAlt and HoldSpd.
  advance_route(ctx, [&ctx] { write_hold_readouts(ctx); });
  start_nav_timer(ctx);
}

void direct_to(Context& ctx) {
  const auto e = point_entry(ctx);
  // When activate refuses an altitude that is not a 32-bit whole number, the timer is not started
  // either.
  if (!e || !activate(ctx, *e)) return;
  start_nav_timer(ctx);
}

void insert_point(Context& ctx) {
  const int k = selected(ctx);
  // A full route refuses the insert before the search entry is even read.
  if (k < 0 || ctx.state.route.full()) return;
  const auto e = point_entry(ctx);
  if (!e) return;
  // The list row and the Route row go in at the same index k, so the selected row and all after it
  // move down by one.
  ctx.zaz.insert_row(k, e->name, e->alt_text, e->spd_text);
  ctx.state.route.insert_row(k, e->row());
}

void add_point(Context& ctx) {
  Route& route = ctx.state.route;
  // Unlike insert_point, this needs the lists and Route to agree, because RouteCount is used as
  // the list index too.
  if (route.full() || ctx.zaz.RouteRows() != route.RouteCount) return;
  const auto e = point_entry(ctx);
  if (!e) return;
  ctx.zaz.insert_row(route.RouteCount, e->name, e->alt_text, e->spd_text);
  route.insert_row(route.RouteCount, e->row());
}

void modify_point(Context& ctx) {
  const int k = selected(ctx);
  // With no row selected, an empty FoundWayp box leaves nothing to modify.
  if (k < 0 && ctx.zaz.text(Zaz::FoundWayp).isEmpty()) return;
  const auto e = point_entry(ctx);
  if (!e) return;
  if (k < 0) {
    activate(ctx, *e);  // the route, the timer and FirstFix stay as they are
    return;
  }
  ctx.zaz.replace_row(k, e->name, e->alt_text, e->spd_text);
  ctx.state.route.set_row(k, e->row());
}

void delete_row(Context& ctx) {
  const int k = selected(ctx);
  if (k < 0) return;
  ctx.zaz.remove_row(k);
  ctx.state.route.remove_row(k);
}

void clear_route(Context& ctx) {
  // Route is emptied by resetting its count alone.
  ctx.zaz.set_lists({}, {}, {});
  ctx.state.route.RouteCount = 0;
  ctx.state.RouteWx.clear();  // the plan's weather goes with its route; a new route is saved without it
}

void set_altitude(Context& ctx) {
  const int k = selected(ctx);
  const auto alt = box_number(ctx, Zaz::AltHld);
  if (k >= 0) {
    // A row takes any parsed number into RouteAlt, but the active leg's HoldAlt needs a 32-bit
    // whole number.
    if (!alt) return invalid_entry(ctx);
    ctx.zaz.set_alt_item(k, ctx.zaz.text(Zaz::AltHld));
    ctx.state.route.RouteAlt[k] = *alt;
    return;
  }
  const auto hold = alt ? num::to_int32(*alt) : std::nullopt;
  if (!hold) return invalid_entry(ctx);
  ctx.state.leg.HoldAlt = *hold;
  ctx.zaz.set_text(Zaz::AltHold, QString::number(*hold));
}

void set_speed(Context& ctx) {
  const int k = selected(ctx);
  const auto spd = box_number(ctx, Zaz::Speed);
  // Speed is checked before the branch, so a bad entry is reported whether a row is selected or
  // not.
  if (!spd) return invalid_entry(ctx);
  if (k >= 0) {
    ctx.zaz.set_spd_item(k, ctx.zaz.text(Zaz::Speed));
    ctx.state.route.RouteSpd[k] = *spd;
    return;
  }
  ctx.state.leg.HoldSpd = *spd;
  ctx.zaz.set_text(Zaz::SpdHold, num::str(*spd));
}

void clear_active_point(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  for (Zaz::Field f : {Zaz::FWAYP, Zaz::Hdg, Zaz::AltHold, Zaz::Dist, Zaz::SpdHold, Zaz::Label28})
    zaz.set_text(f, QString());
  ActiveLeg& leg = ctx.state.leg;
  leg.clear_target();
  // PrevName becomes the text "0", not an empty string.
  leg.PrevName = QStringLiteral("0");
  leg.HoldAlt = 0;
  leg.HoldSpd = 0;
}

void insert_route_points(Context& ctx, int at, const QList<PlanPoint>& points) {
  QStringList names, alts, spds;
  Route& route = ctx.state.route;
  int row = at;
  for (const PlanPoint& p : points) {
    names.append(p.name);
    alts.append(p.alt);
    spds.append(p.spd);
    // Route rows go in at increasing indices so the points keep their order; the lists then take
    // all of them at once from the same start.
    route.insert_row(row++, {p.lat, p.lon, p.alt_value, p.spd_value});
  }
  ctx.zaz.insert_rows(at, names, alts, spds);
}

void put_route(Context& ctx, const QList<PlanPoint>& points) {
  ctx.state.route.RouteCount = 0;
  ctx.zaz.set_lists({}, {}, {});
  // The count is reset and the lists cleared first, so the points become rows 0 onward.
  insert_route_points(ctx, 0, points);
}

void leave_row_mode(Context& ctx) {
  Zaz& zaz = ctx.zaz;
  // indexOf yields -1 when no list row reads "0".
  zaz.select_row(static_cast<int>(zaz.WaypLst().indexOf(QStringLiteral("0"))));
  zaz.set_text(Zaz::AltHld, QStringLiteral("0"));
  zaz.set_text(Zaz::Speed, QStringLiteral("0"));
}

}  // namespace sv

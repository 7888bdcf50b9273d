#include "mainwin/sid_star_route.h"

#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

int insert_sid_star_route(Context& ctx, SidStarKind kind) {
  Route& route = ctx.state.route;
  const auto insert = [&ctx, &route](int at, const QList<PlanPoint>& points) {
    QStringList names, alts, spds;
    for (const PlanPoint& p : points) {
      names.append(p.name);
      alts.append(p.alt);
      spds.append(p.spd);
    }
    int row = at;
    for (const PlanPoint& p : points) route.insert_row(row++, {p.lat, p.lon, p.alt_value, p.spd_value});
    ctx.zaz.insert_rows(at, names, alts, spds);
  };
  return insert_sid_star(ctx, kind, {route.RouteCount, insert});
}

}  // namespace sv

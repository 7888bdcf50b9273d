#include "driver/route_list.h"

#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

namespace sv {

namespace {

QString parse_point(const QString& line, RoutePoint& p) {
  const QStringList fields = line.split(u',');
  if (fields.size() != 5) return QStringLiteral("expected name, latitude, longitude, altitude, speed");
  p.name = fields[0].trimmed();
  p.alt = fields[3].trimmed();
  p.spd = fields[4].trimmed();
  const auto lat = num::parse(fields[1]);
  const auto lon = num::parse(fields[2]);
  const auto alt = num::parse(p.alt);
  const auto spd = num::parse(p.spd);
  if (p.name.isEmpty()) return QStringLiteral("the name is empty");
  if (!lat || *lat < -90 || *lat > 90) return QStringLiteral("the latitude is not a number from -90 to 90");
  if (!lon || *lon < -180 || *lon > 180) return QStringLiteral("the longitude is not a number from -180 to 180");
  if (!alt || !num::to_int32(*alt)) return QStringLiteral("the altitude hold is not a number");
  if (!spd) return QStringLiteral("the speed hold is not a number");
  p.lat = *lat;
  p.lon = *lon;
  p.alt_value = *alt;
  p.spd_value = *spd;
  return {};
}

}  // namespace

RouteList read_route_list(const QString& path) {
  RouteList out;
  const auto lines = text::read_lines(path);
  if (!lines) {
    out.error = QStringLiteral("cannot read %1").arg(path);
    return out;
  }
  for (qsizetype i = 0; i < lines->size(); ++i) {
    const QString line = lines->at(i).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    RoutePoint p;
    if (const QString why = parse_point(line, p); !why.isEmpty()) {
      out.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
      out.points.clear();
      return out;
    }
    if (out.points.size() == kRouteRows) {
      out.error = QStringLiteral("line %1: a route holds at most %2 points").arg(i + 1).arg(kRouteRows);
      out.points.clear();
      return out;
    }
    out.points.append(p);
  }
  if (out.points.isEmpty()) out.error = QStringLiteral("%1 holds no point").arg(path);
  return out;
}

void put_route(Context& ctx, const QList<RoutePoint>& points) {
  QStringList names, alts, spds;
  Route& route = ctx.state.route;
  route.RouteCount = 0;
  for (const RoutePoint& p : points) {
    names.append(p.name);
    alts.append(p.alt);
    spds.append(p.spd);
    route.insert_row(route.RouteCount, {p.lat, p.lon, p.alt_value, p.spd_value});
  }
  ctx.zaz.set_lists(names, alts, spds);
}

}  // namespace sv

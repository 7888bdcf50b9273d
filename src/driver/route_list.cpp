/*
 * Reads the driver's route list into plan points by handing its lines to the plan reader. It
 * reports the first fault with the file's own line number.
 */
#include "driver/route_list.h"

#include "shared/text_file.h"

namespace sv {

RouteList read_route_list(const QString& path) {
  RouteList out;
  const auto lines = text::read_lines(path);
  if (!lines) {
    out.error = QStringLiteral("cannot read %1").arg(path);
    return out;
  }
  // Each point line is a plan line with commas for bars: the plan reader checks it.
  QStringList plan_lines;
  QList<int> numbers;
  for (qsizetype i = 0; i < lines->size(); ++i) {
    QString line = lines->at(i).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // Exactly four commas and no bar, since a bar would be taken as another field once commas
    // become bars.
    if (line.count(u',') != 4 || line.contains(u'|')) {
      out.error = QStringLiteral("line %1: expected name, latitude, longitude, altitude, speed").arg(i + 1);
      return out;
    }
    plan_lines.append(line.replace(u',', u'|'));
    numbers.append(static_cast<int>(i + 1));
  }
  PlanRead read = parse_plan_lines(plan_lines);
  if (!read.ok()) {
    out.error = QStringLiteral("line %1: %2").arg(numbers.value(read.line - 1)).arg(read.error);
    return out;
  }
  out.points = std::move(read.plan.points);
  // A file of only blank or comment lines reaches here with no points and gets this error.
  if (out.points.isEmpty()) out.error = QStringLiteral("%1 holds no point").arg(path);
  return out;
}

}  // namespace sv

/*
 * Inserts the points of a SID or STAR file into the route. The file's lines are read as plan
 * points, up to the room left in the route. They are then inserted at the start of the route for a
 * SID, or after its existing rows for a STAR.
 */
#include "planning/sid_star.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

// Reading stops at the first line that does not parse, or at the first good line for which there
// is no room; full is true only in the second case. Example: room 2 and three good lines give two
// points, failed and full.
RoutePoints read_route_points(const QStringList& lines, int room) {
  RoutePoints out;
  for (const QString& line : lines) {
    auto p = parse_plan_line(line);
    if (!p || out.points.size() >= room) {
      out.failed = true;
      out.full = p.has_value();
      break;
    }
    out.points.append(std::move(*p));
  }
  return out;
}

int insert_sid_star(Context& ctx, SidStarKind kind, const SidStarTarget& target) {
  const QString filter = QLatin1String(kind == SidStarKind::Sid ? kSidFilter : kStarFilter);
  const auto path = ctx.files.open_file(ctx.folder.dir(), filter);
  // A cancelled dialog inserts nothing and shows no message.
  if (!path) return 0;
  const auto lines = text::read_lines(*path);
  // A file that cannot be read counts as failed but not full, with no points.
  const RoutePoints read = lines ? read_route_points(*lines, kRouteRows - target.rows) : RoutePoints{{}, true};
  // Points read before a failure are still inserted before the error is shown.
  if (!read.points.isEmpty()) target.insert(kind == SidStarKind::Sid ? 0 : target.rows, read.points);
  if (read.failed) {
    QString text = QLatin1String(kSidStarError);
    if (read.full)
      text += QStringLiteral(" The route is full at %1 points; the rest of the file was not inserted.").arg(kRouteRows);
    ctx.box.show(text, QLatin1String(kAppTitle), Buttons::Ok);
  }
  return static_cast<int>(read.points.size());
}

}  // namespace sv

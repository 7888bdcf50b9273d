// Driver commands of the navigation database: the waypoint load, the name
// search and the navaid and airport imports.
#include "driver/command_steps.h"
#include "driver/console_box.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "mainwin/waypoint_search.h"
#include "planning/navaid_import.h"
#include "planning/region_file.h"
#include "platform/database.h"
#include "shared/num.h"
#include "shared/text_file.h"
#include "shared/wps_coords.h"

#include <QFileInfo>
#include <QMap>

namespace sv {

namespace {

// Serves both imports, and the kind chooses which; the import also writes into the loaded waypoint
// store; a wrong argument count returns 2 and a failed import prints its error and returns 1.
int import_file(Driven& d, const DriverArgs& args, ImportKind kind, const char* name) {
  if (args.positional.size() != 1) {
    d.out << "svdrive " << name << ": FILE is required\n";
    return 2;
  }
  Context& ctx = d.program.ctx();
  Database db(ctx.folder);
  const ImportResult result = import_wps_file(db, resolve_file(ctx, args.positional[0]), kind, &ctx.state.waypoints);
  if (!result.ok) {
    d.out << result.error << '\n';
    return 1;
  }
  d.out << import_message(kind, result.counts) << '\n'
        << "read=" << result.counts.read << " stored=" << result.counts.stored
        << " skipped=" << result.counts.skipped << '\n';
  return 0;
}

}  // namespace

int drive_load_waypoints(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  Parms& parms = ctx.state.parms;
  // The saved parameters are read first, so --region and --ptn override them for this load only.
  parms = read_parms(ctx.folder);
  if (args.has(QStringLiteral("region"))) {
    const auto region = args.number(QStringLiteral("region"));
    if (!region || *region < 0 || *region > 3)
      return wrong_command_line(
          d, "svdrive load-waypoints: --region takes 0 Americas, 1 Europe-Other, 2 All or 3 None");
    // The cast truncates, so a region of 2.7 becomes 2.
    parms.Wayp = static_cast<int16_t>(*region);
    // --ptn is handled after --region, so when both are given the pattern's name replaces this
    // "0".
    parms.CustomDB = QStringLiteral("0");
  }
  if (args.has(QStringLiteral("ptn"))) {
    // The pattern is looked for in the program folder by its bare name.
    const QString file = resolve_file(ctx, args.text(QStringLiteral("ptn")));
    const QString bare = QFileInfo(file).fileName();
    // A pattern that is already the program folder's own file is used as it is, with no copy.
    if (file != ctx.folder.path(bare)) {
      // Copied in whole or not at all; another file of that name is replaced only when asked.
      QString why;
      const std::optional<QByteArray> bytes = text::read_file(file, &why);
      if (!bytes) {
        d.out << "svdrive load-waypoints: " << why << '\n';
        return 1;
      }
      const QString in_folder = ctx.folder.path(bare);
      // A missing folder file counts as equal to the source, and so does identical content; only a
      // different file needs --yes.
      const std::optional<QByteArray> there = text::missing(in_folder) ? bytes : text::read_file(in_folder);
      if (there != bytes && !d.box.yes()) {
        d.out << "svdrive load-waypoints: the program folder holds another " << bare << "; --yes replaces it\n";
        return 1;
      }
      if (!text::write_bytes(in_folder, *bytes)) {
        d.out << "svdrive load-waypoints: cannot copy " << file << " into the program folder\n";
        return 1;
      }
    }
    parms.CustomDB = bare;
  }
  if (const QString unread = read_station_list(ctx); !unread.isEmpty()) {
    d.out << "svdrive load-waypoints: " << unread << '\n';
    return 1;
  }
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  ctx.hooks.Load_Waypoints();

  const WaypointStore& store = ctx.state.waypoints;
  QMap<QString, int> by_type;
  // Rows run from 1 to WaypCount, and the QMap keeps its keys sorted, so types print in
  // alphabetical order.
  for (int i = 1; i <= store.WaypCount; ++i) ++by_type[store.WaypText[i][0]];
  for (auto it = by_type.cbegin(); it != by_type.cend(); ++it) d.out << it.key() << ' ' << it.value() << '\n';
  d.out << "total " << store.WaypCount << '\n' << "status " << ctx.zaz.text(Zaz::Status) << '\n';
  const bool region_refused = d.box.texts().contains(QLatin1String(kRegionFileError));
  // Success needs the store marked ready (-1) and no region-file error shown in the message box.
  return store.WaypReady == -1 && !region_refused ? 0 : 1;
}

int drive_find(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "svdrive find: TEXT is required");
  // --next is floored, so 2.9 gives two more results; zero or a negative value gives none.
  const int more = num::int_floor(args.number(QStringLiteral("next")).value_or(0));
  Context& ctx = d.program.ctx();
  WaypointSearch& search = d.program.waypoint_search();
  const auto print = [&] {
    d.out << ctx.zaz.text(Zaz::FoundWayp);
    // Coordinates and frequency are printed only while a row is current and Next is enabled.
    if (const auto& row = ctx.state.wps.current; row && search.next_enabled()) {
      if (const auto pos = wps_position(*row)) d.out << " lat=" << num::fmt4(pos->lat) << " lon=" << num::fmt4(pos->lon);
      if (row->Frequency) d.out << " freq=" << num::str(*row->Frequency);
    }
    d.out << '\n';
  };
  ctx.zaz.set_text(Zaz::FWP, args.positional[0]);
  search.Command21_Click();
  print();
  // Nothing found is a failure to the shell.
  const bool found = search.next_enabled();
  // The loop stops early once Next is disabled, even when --next asked for more.
  for (int k = 0; k < more && search.next_enabled(); ++k) {
    search.Command22_Click();
    print();
  }
  return found ? 0 : 1;
}

int drive_import_navaids(Driven& d, const DriverArgs& args) {
  return import_file(d, args, ImportKind::Navaids, "import-navaids");
}

int drive_import_airports(Driven& d, const DriverArgs& args) {
  return import_file(d, args, ImportKind::Airports, "import-airports");
}

}  // namespace sv

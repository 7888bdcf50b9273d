/*
 * Fills the shared link's alternate lists for an adventure and writes the module from them.
 * ProFlight_Alternates clears the station list, reads the converted plan and maps each alternate
 * position to its closest station. ProFlight_Weather clears the three value lists and fills them
 * from each station's weather row. ProFlight_Module then writes the module file from those lists.
 * The station list ends at its first empty entry.
 */
#include "planning/proflight/proflight_weather.h"

#include "planning/plan_file.h"
#include "planning/proflight/proflight_files.h"
#include "planning/proflight/proflight_module.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/failure.h"
#include "shared/find_closest.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "shared/station_id.h"
#include "shared/text_file.h"
#include "weather/stations_table.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QFileInfo>

namespace sv {

bool ProFlight_Alternates(Context& ctx, QString* error) {
  ProFlightLink& link = ctx.state.proflight;
  // Cleared first so that stations from an earlier plan cannot lie beyond this plan's positions,
  // where the weather loop would still read them.
  link.AltStation.fill(QString());
  const PlanRead read = read_plan_file(link.ProFlightFpl);
  if (!read.ok())
    return fail(error, QStringLiteral("%1 cannot be read: %2").arg(QFileInfo(link.ProFlightFpl).fileName(), read.message()));
  // A plan without the section gives no stations. The module then holds zeros at position 0 and
  // defaults everywhere else.
  const QList<LatLon> positions = read.plan.alternates.value_or(QList<LatLon>());
  // Too many positions fail before any station is set, which leaves the list empty.
  if (positions.size() > kAltPositions)
    return fail(error, QStringLiteral("the plan has %1 positions; an adventure takes at most %2")
                           .arg(positions.size())
                           .arg(kAltPositions));
  for (qsizetype n = 0; n < positions.size(); ++n)
    link.AltStation[n] = find_closest_quiet(ctx.state.stations, positions[n].lat, positions[n].lon);
  return ProFlight_Weather(ctx, error);
}

bool ProFlight_Weather(Context& ctx, QString* error) {
  ProFlightLink& link = ctx.state.proflight;
  // Positions without a station or a weather row keep these zeros, which weather_module_lines
  // replaces with defaults from position 1 on.
  link.AltWindDir.fill(0);
  link.AltVis.fill(0);
  link.AltCloudBase.fill(0);
  Database db(ctx.folder);
  if (!db.ok() || !ensure_weather_schema(db))
    return fail(error, QStringLiteral("the weather database cannot be read: %1").arg(db.error()));
  WeatherTable weather(db);
  for (int n = 0; n < kAltPositions && !link.AltStation[n].isEmpty(); ++n) {
    const QString id = current_station_id(link.AltStation[n]);
    const std::optional<WeatherRow> row = weather.find(id);
    if (!row) {
      // A missing row only shows the notice and skips that position, so the notice can appear once
      // for each such station.
      ctx.box.show(QLatin1String(kProFlightWeatherMissing), QLatin1String(kAppTitle), Buttons::Ok);
      continue;
    }
    link.AltWindDir[n] = num::low16(row->w0Dir);
    link.AltVis[n] = row->Visibility;
    // Subtracting the elevation makes the base relative to the station. Example: base 6200 at
    // elevation 1200 gives 5000.
    link.AltCloudBase[n] = row->cl1Base - get_stn_elev(db, id);
    // A calm station still gives the runway a direction: 1, 2 or 3.
    if (link.AltWindDir[n] == 0) link.AltWindDir[n] = static_cast<int16_t>(num::int_floor(ctx.random.next() * 3 + 1));
  }
  return ProFlight_Module(ctx, error);
}

bool ProFlight_Module(Context& ctx, QString* error) {
  // The settings are read again here; a registry that cannot be read also gives an empty folder
  // and this reason.
  const QString fs_dir = ProFlightSettings::read().fs_dir;
  if (fs_dir.isEmpty()) return fail(error, QStringLiteral("ProFlight 98's folder (FS Dir) is not set"));
  return text::write_lines(proflight_module_path(fs_dir), weather_module_lines(ctx.state.proflight), error);
}

}  // namespace sv

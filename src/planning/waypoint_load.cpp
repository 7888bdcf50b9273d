/*
 * Rebuilds the waypoint store from the database. It first adds the WPS rows admitted by the custom
 * region or by the Wayp setting, then one "C" entry for each listed station that has a Weather
 * row, carrying that row's marks. run() prevents nested loads: a call made while a load yields to
 * the message loop only sets a flag, and the loop then runs load_once() once more. Any failure
 * shows its message, re-enables the main window and leaves WaypReady at 0.
 */
#include "planning/waypoint_load.h"

#include "planning/region_filter.h"
#include "planning/weather_marks.h"
#include "platform/bound_statement.h"
#include "platform/database.h"
#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/wps_coords.h"
#include "shared/zaz.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <vector>

namespace sv {

namespace {

// The status text is updated and events are processed once every 250 entries, with the count
// restarting for the station pass.
constexpr int kProgressStep = 250;
const QString kNoWeather = QStringLiteral("No weather has been loaded.");

// The Weather rows' marks of the listed stations, by station identifier
// (compared without case, as the engine's criterion does). Rows of stations
// the list lacks are never shown, so they are not kept: an import holds many
// more reports than stations. A missing or empty table is no weather.
std::optional<QHash<QString, StationWeather>> read_weather(Database& db, const StationList& stations) {
  if (!db.has_table(QStringLiteral("Weather"))) return std::nullopt;
  QHash<QString, StationWeather> rows;
  QHash<QString, bool> listed;  // true once the station's first row is kept
  listed.reserve(stations.StationCount());
  // Station indices run from 1 to StationCount(), and keys are upper-cased so that the lookup
  // ignores case.
  for (int i = 1; i <= stations.StationCount(); ++i) listed.insert(stations.at(i).ID.toUpper(), false);
  BoundStatement q(db, QStringLiteral("SELECT ID, Cl1Coverage, Cl2Coverage, VisibVary, Thunder, Precip FROM Weather"));
  BoundStatement::TextBuffer id_buffer;
  bool any = false;
  while (q.next_row()) {
    any = true;
    const auto station = listed.find(q.text(0, id_buffer).toString().toUpper());
    if (station == listed.end() || *station) continue;  // the first row found wins
    *station = true;
    rows.insert(station.key(), {q.integer(1), q.integer(2), q.integer(3) != 0, q.integer(4) != 0, q.integer(5)});
  }
  // Rows that exist only for unlisted stations still count as weather; only a table with no rows
  // at all gives none.
  if (!any) return std::nullopt;
  return rows;
}

QString store_full() {
  return QStringLiteral("The waypoint store is full at %1 entries; the rest were not loaded. Choose a smaller "
                        "region with Load Region.")
      .arg(kWaypCapacity);
}

// The type letters of the rows, one shared text each: a table of 50,000 rows
// holds a handful of types.
class TypeTexts {
 public:
  // Keeps up to eight texts, newest first. A hit returns the kept text; a miss inserts at the
  // front and drops the oldest, which moves the others, so a returned reference is meant to be
  // used before the next call.
  const QString& of(QStringView type) {
    for (const QString& t : texts_)
      if (t == type) return t;
    if (texts_.size() == kKept) texts_.pop_back();
    texts_.insert(texts_.begin(), type.toString());
    return texts_.front();
  }

 private:
  static constexpr size_t kKept = 8;
  std::vector<QString> texts_;
};

bool has_rows(Database& db, const char* table) {
  if (!db.has_table(QLatin1String(table))) return false;
  QSqlQuery q = db.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QLatin1String(table)));
  // A query that fails counts as no rows.
  return q.exec() && q.next();
}

}  // namespace

void WaypointLoad::run() {
  if (ctx_.zaz.text(Zaz::Text8) == u"1") return;
  // A call arriving while load_once() yields is not run nested; it is remembered and served by the
  // loop below.
  if (running_) {
    requested_again_ = true;
    return;
  }
  running_ = true;
  bool again = true;
  while (again) {
    requested_again_ = false;
    load_once();
    again = requested_again_;
    // A finished load writes "1" to Text8; writing "0" before repeating is what a caller does to
    // ask for a rebuild.
    if (again) ctx_.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  }
  running_ = false;
}

bool WaypointLoad::load_once() {
  ProgramState& s = ctx_.state;
  WaypointStore& store = s.waypoints;
  Hooks& hooks = ctx_.hooks;
  Zaz& zaz = ctx_.zaz;

  const bool custom = s.parms.region_file_in_use();
  if (custom) hooks.Load_Region_File();
  hooks.hourglass(true);
  s.leg.FirstFix = 0;
  hooks.set_Timer1_interval(kNavTickMs);
  hooks.set_Closest_interval(kClosestMs);
  // WaypReady stays 0 through the load and after any failure; only a complete load sets it to -1.
  store.WaypReady = 0;

  // The load's own pass over WPS leaves the shared cursor past its last row.
  s.wps.opened = true;
  s.wps.position = WpsCursor::kPastEnd;
  s.wps.current.reset();

  const auto fail = [&](const QString& message) {
    if (!message.isEmpty()) ctx_.box.show(message, QLatin1String(kAppTitle), Buttons::Ok);
    hooks.set_main_enabled(true);
    hooks.hourglass(false);
    return false;
  };

  Database db(ctx_.folder);
  if (!db.ok())
    return fail(QStringLiteral("The database %1 cannot be opened: %2").arg(QLatin1String(kDatabaseFile), db.error()));
  // The count is cleared only after the database has opened, so a failed open leaves the old
  // entries counted.
  store.WaypCount = 0;
  const auto read = read_weather(db, s.stations);
  if (!read) return fail(kNoWeather);
  const QHash<QString, StationWeather>& weather = *read;
  // An empty WPS with weather present still loads the stations.
  const bool wps_rows = has_rows(db, "WPS");

  int progress = 0;
  QHash<double, QString> frequency_texts;  // a few hundred frequencies serve thousands of rows
  const auto frequency_text = [&frequency_texts](double f) {
    auto it = frequency_texts.find(f);
    if (it == frequency_texts.end()) it = frequency_texts.insert(f, num::str(f));
    return *it;
  };
  TypeTexts type_texts;
  BoundStatement::TextBuffer lat_buffer, lon_buffer, type_buffer;
  hooks.set_main_enabled(false);
  // A Wayp value of 3, or an empty WPS table, skips this pass, but the stations are still loaded.
  if (s.parms.Wayp != 3 && wps_rows) {
    BoundStatement q(db, QStringLiteral("SELECT Name, Type, Lat, NS, Lon, WE, Frequency FROM WPS ORDER BY rowid"));
    if (!q.ok()) return fail(QStringLiteral("The waypoint table cannot be read: %1").arg(q.error()));
    while (q.next_row()) {
      const QStringView lat_text = q.text(2, lat_buffer), lon_text = q.text(4, lon_buffer);
      const int ns = q.integer(3), we = q.integer(5);
      const auto lat = decode_wps_lat(lat_text, ns);
      const auto lon = decode_wps_lon(lon_text, we);
      const auto lat_deg = wps_lat_degrees(lat_text);
      const auto lon_deg = wps_lon_degrees(lon_text);
      const QString& type_text = type_texts.of(q.text(1, type_buffer));
      // Only type V or N rows carry a frequency, and for those rows a null Frequency is an error;
      // rows of other types store an empty text.
      const bool radio = type_text.size() == 1 && (type_text[0] == u'V' || type_text[0] == u'N');
      if (!lat || !lon || !lat_deg || !lon_deg || q.is_null(0) || q.is_null(1) || (radio && q.is_null(6)))
        return fail(QStringLiteral("The waypoint \"%1\" in the navigation table cannot be read; the waypoints "
                                   "were not loaded completely.")
                        .arg(q.text(0)));
      // With a custom region file, the region's filter decides; otherwise the Wayp setting decides
      // from the east-west flag and the longitude alone.
      const bool admitted = custom ? region_admits(s.region, type_text, ns, *lat_deg, we, *lon_deg)
                                   : wayp_admits(s.parms.Wayp, we, *lon_deg);
      if (!admitted) continue;
      if (!store.append(type_text, q.text(0), radio ? frequency_text(q.real(6)) : QString(), *lat, *lon))
        return fail(store_full());
      if (++progress % kProgressStep == 0) {
        zaz.set_text(Zaz::Status, QStringLiteral("%1 waypoints loaded.").arg(progress));
        ctx_.yield();
      }
    }
  }

  if (s.stations.StationCount() == 0) zaz.set_text(Zaz::Label23, QStringLiteral("No weather loaded..."));
  progress = 0;
  for (int i = 1; i <= s.stations.StationCount(); ++i) {
    const StationRec& st = s.stations.at(i);
    const auto row = weather.constFind(st.ID.toUpper());
    if (row == weather.cend()) continue;
    const auto marks = weather_marks(*row, ctx_.random);
    if (!marks)
      return fail(QStringLiteral("The weather of station %1 cannot be shown; the waypoints were not loaded "
                                 "completely.")
                      .arg(st.ID));
    // Station entries take "C" as their type, the station name as their name, and the ID in the
    // slot that WPS rows use for the frequency.
    const int index = store.append(QStringLiteral("C"), st.Name, st.ID, st.Lat, st.Lon);
    if (!index)
      return fail(store_full());
    // The index returned by append() addresses WaypWx directly, so the marks land on the entry
    // just added.
    store.WaypWx[index] = *marks;
    if (++progress % kProgressStep == 0) {
      zaz.set_text(Zaz::Status, QStringLiteral("%1 weather stations loaded.").arg(progress));
      ctx_.yield();
    }
  }

  store.WaypReady = -1;
  hooks.set_main_enabled(true);
  hooks.hourglass(false);
  zaz.set_text(Zaz::Status, QStringLiteral("All waypoints loaded."));
  // The active waypoint's frequency: the last entry of its name wins.
  const QString& active = zaz.text(Zaz::FWAYP);
  int found = 0;
  // Every entry is scanned, so the last match wins: if the name appears at entries 3 and 40, the
  // result is 40.
  for (int i = 1; i <= store.WaypCount; ++i)
    if (store.WaypText[i][1] == active) found = i;
  if (found) zaz.set_text(Zaz::Label28, store.WaypText[found][2]);
  zaz.set_text(Zaz::Text8, QStringLiteral("1"));
  return true;
}

}  // namespace sv

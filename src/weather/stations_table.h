#pragma once
// Look-ups in the reference table "Stations": a station's elevation and
// whether its temperatures are converted, one at a time (get_stn_elev) or all
// at once for an import's derivation pass.
#include <QHash>
#include <QString>
#include <QStringList>

namespace sv {

class Database;
class ProgramFolder;

struct StationInfo {
  double Altitude = 0;  // metres
  bool Celcius = true;
};

class StationInfoTable {
 public:
  // The whole table; empty when it cannot be read.
  static StationInfoTable load(Database& db);

  void add(const QString& id, const StationInfo& info);
  // The station with this identifier (letter case aside), or null.
  const StationInfo* find(const QString& id) const;
  qsizetype size() const { return by_id_.size(); }

 private:
  QHash<QString, StationInfo> by_id_;
};

// A station's elevation in whole feet: floor(Altitude x 3.281); 0 for an
// identifier the table does not hold or a database that cannot be opened.
int get_stn_elev(const ProgramFolder& folder, const QString& id);
int get_stn_elev(Database& db, const QString& id);

// The Weather rows whose station the Stations table lacks, by identifier in
// table order: reports the station list leaves out. `count` identifiers
// joined by single spaces; an import of 32,000 reports can leave out most.
struct UnlistedWeather {
  int count = 0;
  QString ids;
  QString error;  // why the tables could not be read; the count and names are then not whole
};
UnlistedWeather weather_without_station(Database& db);

// Identifiers compare as the database compares them: ASCII letters without regard to case.
QString station_key(const QString& id);

}  // namespace sv

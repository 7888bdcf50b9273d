#pragma once
// The reporting stations of the last import: entries 1 to StationCount.
#include <QList>
#include <QString>

namespace sv {

struct StationRec {
  QString ID;
  double Lat = 0;  // signed degrees, north positive
  double Lon = 0;  // signed degrees, east positive
  QString Name;
  QString StateCode;
  QString Country;
};

struct StationList {
  QList<StationRec> entries;  // entry i (1-based) is entries[i - 1]
  int StationCount() const { return static_cast<int>(entries.size()); }
  const StationRec& at(int i) const { return entries[i - 1]; }
};

}  // namespace sv

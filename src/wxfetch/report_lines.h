#pragma once
// The texts of a station report, built from one Weather row, the station's
// elevation and the units: seven lines, in three wordings.
//   Long:   "Surface winds are 10 knots from 270 degrees." (the report box, the
//           message box, the Special EFIS ticker)
//   Short:  "Winds: 10 kts from 270." (the Panel EFIS ticker)
//   Window: the long wording as the Weather Report window appends it, under a
//           line of 27 hyphens, its second layer "Second layer of clouds " + phrase.
// Pure functions: nothing is read or kept.
#include <QString>
#include <QStringList>

#include "weather/weather_row.h"
#include "wxfetch/report_units.h"

namespace sv {

// Long: the report box and the Special EFIS ticker; Short: the Panel EFIS
// ticker; Window: the Weather Report window; Print: a printed plan's weather
// (capitalised covers, no title line).
enum class Wording { Long, Short, Window, Print };

struct ReportLines {
  QString RptTitle;  // "KATL REPORT"; empty: there is no report
  QString RptSkies;
  QString RptLayer2;  // empty when the station reports no second layer
  QString RptWinds;
  QString RptTemp;
  QString RptVis;
  QString RptPress;

  bool operator==(const ReportLines&) const = default;
};

// A field named in `empty_fields` holds no value: it adds nothing to its
// sentence, and a cover without a value has no phrase.
ReportLines build_report_lines(const WeatherRow& row, double elevation, const ReportUnits& units, double unlimited_vis,
                               Wording wording, const QStringList& empty_fields = {});

// The lines as one text, every line followed by a line feed; an empty second
// layer is left out, the window's text opens with its hyphen line and the
// printed one has no title.
QString report_text(const ReportLines& lines, Wording wording);

inline QString build_report_text(const WeatherRow& row, double elevation, const ReportUnits& units,
                                 double unlimited_vis, Wording wording, const QStringList& empty_fields = {}) {
  return report_text(build_report_lines(row, elevation, units, unlimited_vis, wording, empty_fields), wording);
}

}  // namespace sv

#pragma once
// The printed flight plan as one fixed-pitch text, lines separated by line
// feeds: the departure and arrival, the leg table (type, name, frequency,
// course, distance, speed, altitude and time of every leg, in fixed columns
// under their heading), the totals, and the current weather at the stations
// nearest to both ends. Pure builders: the navigation table, the stations
// and the reports are looked up by the caller.
#include "shared/route.h"

#include <QList>
#include <QString>
#include <optional>

namespace sv {

inline constexpr auto kPlanPrintHeading =
    "Type  Name                     Freq.    Heading  Dist.  Speed  Alt.   ETA:";

// One plan row as the printout reads it: the three list texts and the position.
struct PrintedRow {
  QString name, alt, spd;
  LatLon pos;
};

// The navigation table's row for a name: its type and frequency, "U" and no
// frequency when the table holds no such name.
struct RowNavaid {
  QString type = QStringLiteral("U");
  std::optional<double> frequency;
};

// One leg: whole miles (rounded down), the course to the nearest degree (a
// half to the even one, so 360 can appear) and the time at the row's speed.
struct PlanLeg {
  int64_t dist = 0;
  int course = 0;
  int hours = 0, minutes = 0;
};

// A row's speed as printed and timed: the text as a number, 0 becoming Mach 0.6.
double printed_speed(const QString& text);
// The leg from `from` to `to` at `speed` (knots, or a Mach number below 10
// with a fraction, flown at 662 knots a Mach).
PlanLeg plan_leg(LatLon from, LatLon to, double speed);
// A row's name in its 26 columns, blanks after it: a longer name is cut, a
// name ending in "(IDENT)" in its name part only ("Hartsfield Jackson (KATL)").
QString plan_name(const QString& name);
// Hours and minutes, each at least two digits: "03:15".
QString plan_time(int hours, int minutes);
// A leg line in its columns (without the line feed).
QString plan_leg_line(const RowNavaid& navaid, const PrintedRow& row, double speed, const PlanLeg& leg);

// The header, the leg lines and the totals; `navaids` holds one entry per row.
QString plan_legs_text(const QList<PrintedRow>& rows, const QList<RowNavaid>& navaids);

// The weather of both ends: each station text (as the closest-station search
// gives it) with its report (lines ended by line feeds; empty when there is none).
struct PlanEndWeather {
  QString station, report;
};
QString plan_weather_text(const QString& first_name, const QString& last_name, const PlanEndWeather& departure,
                          const PlanEndWeather& arrival);

}  // namespace sv

#include "planning/print/plan_printout.h"

#include "shared/great_circle.h"
#include "shared/ident_name.h"
#include "shared/num.h"

#include <cmath>

namespace sv {

namespace {

constexpr int kNameWidth = 26;
constexpr double kKnotsPerMach = 662;
constexpr double kStandInMach = 0.6;  // a row without a speed

// The value's text followed by blanks, cut to the width.
QString field(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

// The first five characters of the frequency; blank for none or one that begins with "0".
QString frequency_text(const std::optional<double>& frequency) {
  if (!frequency) return {};
  const QString text = num::str(*frequency);
  return text.startsWith(u'0') ? QString() : text.left(5);
}

// A Mach number is written with its point as the first or second character (0.8, 5.5).
bool is_mach(double speed) {
  const qsizetype point = num::str(speed).indexOf(u'.');
  return point == 0 || point == 1;
}

// The leg's great circle. One point twice is no leg; along a meridian the
// course is due north or south, where the formula's nudge of a zero
// longitude would leave it a hair west of north.
GreatCircle leg_circle(LatLon from, LatLon to) {
  const auto east = [](double lon) { return lon < 0 ? lon + 360 : lon; };
  if (from.lat == to.lat && east(from.lon) == east(to.lon)) return {};
  GreatCircle gc = great_circle(from.lat, from.lon, to.lat, to.lon);
  if (east(from.lon) == east(to.lon)) gc.course = to.lat > from.lat ? 0 : 180;
  return gc;
}

}  // namespace

double printed_speed(const QString& text) {
  const double speed = num::parse(text).value_or(0);
  return speed == 0 ? kStandInMach : speed;
}

PlanLeg plan_leg(LatLon from, LatLon to, double speed) {
  PlanLeg leg;
  const GreatCircle gc = leg_circle(from, to);
  leg.dist = static_cast<int64_t>(std::floor(gc.dist_nm));
  leg.course = num::cint(gc.course);
  // The time in single precision, as it has always been printed (75 miles at 250 knots is 00:18).
  const float knots = static_cast<float>(is_mach(speed) ? num::cint(speed * kKnotsPerMach) : num::cint(speed));
  if (knots > 0) {
    const float hours = static_cast<float>(leg.dist) / knots;
    leg.hours = static_cast<int>(std::floor(hours));
    leg.minutes = static_cast<int>(std::floor((hours - static_cast<float>(leg.hours)) * 60.0f));
    if (leg.minutes >= 60) {
      ++leg.hours;
      leg.minutes -= 60;
    }
  }
  return leg;
}

QString plan_name(const QString& name) {
  return field(fit_keeping_ident(name, [](const QString& text) { return text.size() <= kNameWidth; }), kNameWidth);
}

QString plan_time(int hours, int minutes) {
  return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QString plan_leg_line(const RowNavaid& navaid, const PrintedRow& row, double speed, const PlanLeg& leg) {
  return field(navaid.type, 1) + QStringLiteral("  ") + plan_name(row.name) + QStringLiteral("  ") +
         field(frequency_text(navaid.frequency), 5) + QStringLiteral("    ") +
         field(QString::number(leg.course), 3) + QStringLiteral("      ") + field(QString::number(leg.dist), 5) +
         QStringLiteral("  ") + field(num::str(speed), 7) + field(row.alt, 7) + plan_time(leg.hours, leg.minutes);
}

QString plan_legs_text(const QList<PrintedRow>& rows, const QList<RowNavaid>& navaids) {
  QString text;
  int64_t total = 0;
  int64_t hours = 0, minutes = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const double speed = printed_speed(rows[i].spd);
    if (i == 0) {
      text += QStringLiteral("Departing from: ") + plan_name(rows[0].name) + QStringLiteral("\nArriving at: ") +
              rows.last().name + QStringLiteral("\n\n") + QLatin1String(kPlanPrintHeading) + QStringLiteral("\n\n");
      continue;
    }
    const PlanLeg leg = plan_leg(rows[i - 1].pos, rows[i].pos, speed);
    text += plan_leg_line(navaids.value(i), rows[i], speed, leg) + u'\n';
    total += leg.dist;
    hours += leg.hours;
    minutes += leg.minutes;
  }
  hours += minutes / 60;
  minutes %= 60;
  return text + QStringLiteral("\nTotal Distance: ") + QString::number(total) +
         QStringLiteral("\nTotal Estimated Time: ") + plan_time(static_cast<int>(hours), static_cast<int>(minutes));
}

QString plan_weather_text(const QString& first_name, const QString& last_name, const PlanEndWeather& departure,
                          const PlanEndWeather& arrival) {
  return QStringLiteral("\n\n\nCurrent Departure Weather for ") + first_name.trimmed() +
         QStringLiteral(":\nReporting Station: ") + departure.station + u'\n' + departure.report + u'\n' +
         QStringLiteral("Current Arrival Weather for ") + plan_name(last_name).trimmed() +
         QStringLiteral(":\nReporting Station: ") + arrival.station + u'\n' + arrival.report;
}

}  // namespace sv

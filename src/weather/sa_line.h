#pragma once
// One line of an SA report file (hourly surface aviation reports) taken
// apart: station, report type, time, up to two cloud layers, visibility, and
// the slash group of pressure code, temperature, dew point, wind and
// altimeter. Weather groups are filtered out first and set the
// visibility-varies and thunder flags. Every failure while the line is taken
// apart counts as a format error and marks the line; some failures leave the
// line at once, the others carry the mark to the row writer, which then
// writes nothing.
#include <QString>
#include <cstdint>

namespace sv {

class Random;

struct SaReport {
  QString id, type, time;
  double base1 = 0, top1 = 0;
  QString cover1;
  double base2 = 0, top2 = 0;
  QString cover2;
  int16_t visibility = 0;  // whole miles
  QString pressure_code = QStringLiteral("160");
  QString temperature, dew, wind_dir, wind_speed;
  int gust = 0;            // 1 when the wind group carries a gust
  double altimeter = 0;    // inches of mercury
  bool visibility_varies = false;
  bool thunder = false;
  bool skip = false;       // the line failed somewhere: no row
};

struct SaLine {
  SaReport report;
  bool left = false;      // the line was left before the row writer
  int format_errors = 0;
};

SaLine read_sa_line(const QString& line, Random& random);

// The weather groups filter: the line with every matching group removed (the
// last group is never tested, nor the station identifier), and the flags they set.
QString filter_sa_groups(const QString& line, bool& visibility_varies, bool& thunder);

}  // namespace sv

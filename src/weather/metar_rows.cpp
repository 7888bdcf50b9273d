/*
 * Copies one parsed METAR report into a Weather row field by field, with a fixed time of 0, blank
 * cover codes and an Altimeter of 30.0.
 */
#include "weather/metar_rows.h"

#include "shared/num.h"

namespace sv {

WeatherRow metar_row(const MetarReport& r, const QDateTime& now) {
  WeatherRow row;
  row.ID = r.station;
  row.Observation = QStringLiteral("METAR");
  row.Time = 0;
  row.cl1Base = num::cint(r.layer1_base);
  row.cl1Top = num::cint(r.layer1_top);
  row.cl1CoverCode = QStringLiteral(" ");
  row.Cl1Coverage = r.layer1_coverage;
  row.cl2Base = r.layer2_base;
  row.cl2Top = r.layer2_top;
  row.cl2CoverCode = QStringLiteral(" ");
  row.Cl2Coverage = r.layer2_coverage;
  row.Visibility = r.visibility;
  row.Pressure = r.pressure;
  // The report holds no dew point, so the dew point repeats the temperature.
  row.Dew = r.temperature;
  row.t0Deg = r.temperature;
  row.w0Dir = r.wind_dir;
  row.w0Spd = r.wind_speed;
  row.w0Gust = r.gusty ? 1 : 0;
  row.Altimeter = 30.0;
  row.Upd_Ts = now;
  row.VisibVary = r.visibility_varies;
  row.Thunder = r.thunder;
  row.Precip = r.precip;
  return row;
}

}  // namespace sv

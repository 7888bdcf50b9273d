/*
 * Runs the derivation over one row (derive_row) or over a whole import (derive_layers). For each
 * row it draws cloud coverage, turbulence, icing and deviation, then runs the wind step and the
 * upper temperatures. With a station table it then converts Celsius stations' temperatures and
 * adds the station elevation to every height. Every step draws from the one Random in a fixed
 * order, so moving a step changes every later value for the same seed. DeriveProgress, driven by
 * derive_layers, writes the status and yields only when the whole percent changes.
 */
#include "weather/derive_layers.h"

#include "shared/context.h"
#include "shared/num.h"
#include "shared/random.h"
#include "shared/zaz.h"
#include "weather/stations_table.h"

#include <cmath>

namespace sv {

namespace {

using num::int_floor;

// Coverage in eighths for an SA cover code; other codes keep what the row has.
void coverage_from_code(const QString& code, int32_t& coverage, Random& random) {
  // For a draw r, SCT gives floor(4r+1) and BKN floor(3r+5); r=0.6 gives 3 and 6 eighths.
  if (code == QLatin1String("SCT")) coverage = int_floor(4.0 * random.next() + 1);
  else if (code == QLatin1String("BKN")) coverage = int_floor(3.0 * random.next() + 5);
  else if (code == QLatin1String("OVC")) coverage = 8;
}

double cloud_turbulence(int32_t base, int32_t top, Random& random, double k) {
  // Thicker clouds draw more: a 3500-foot cloud with k=10 and a draw of 0.5 gives
  // 0.5*3500*3/350*10 = 150, and the cap holds any result to 255.
  const double t = random.next() * double(top - base) * 3 / 350 * k;
  return t > 255 ? 255 : t;
}

// Icing where the air at the cloud's base or top is 22 to 34 degrees.
void icing(const WeatherRow& row, int32_t base, int32_t top, int32_t& icing) {
  const auto icy = [](double t) { return t >= 22 && t <= 34; };
  // The air cools 0.0035 degree per foot, so t0Deg 40 and a base of 2000 feet give 33, which is
  // icy; the checks only ever set the flag, never clear it.
  if (icy(row.t0Deg - 0.0035 * base)) icing = 1;
  if (icy(row.t0Deg - 0.0035 * top)) icing = 1;
}

void report_temperature_layers(WeatherRow& row, Random& random) {
  row.t1alt = 20000;
  // With t0Deg 10 this gives -26 at 20000 feet and -44 at 30000, each layer floored at its own
  // limit.
  row.t1Deg = std::max(row.t0Deg - 36, -50);
  row.t2Alt = 30000;
  row.t2Deg = std::max(row.t1Deg - 18, -60);
  row.t3alt = 40000;
  row.t3Deg = std::max(row.t2Deg - int_floor(18.0 * random.next()), -70);
}

void plan_temperature_layers(WeatherRow& row, Random& random) {
  const auto colder = [&] { return int_floor(random.next() * 50.0 + 20); };
  row.t1alt = 20000;
  row.t1Deg = std::max(row.t0Deg - colder(), -50);
  row.t2Alt = 30000;
  row.t2Deg = std::max(row.t1Deg - colder(), -60);
  row.t3alt = 40000;
  row.t3Deg = std::max(row.t2Deg - colder(), -70);
}

// For example, 20 gives 68 and -5 gives 23.
int32_t fahrenheit(int32_t t) { return int_floor(1.8 * t + 32); }

// Saturating: a garbled report's height at the end of the 32-bit range stays there.
void add_elevation(WeatherRow& row, int32_t feet) {
  const auto raise = [feet](int32_t& h) { h = num::cint(double(h) + feet); };
  raise(row.cl1Top);
  raise(row.cl1Base);
  // A second layer whose top is not above zero keeps its heights, so an absent layer stays at
  // zero.
  if (row.cl2Top > 0) {
    raise(row.cl2Top);
    raise(row.cl2Base);
  }
  for (int32_t* h : {&row.w0Depth, &row.w1Base, &row.w1Top, &row.w2Base, &row.w2Top, &row.w3Base, &row.w3Top})
    raise(*h);
  raise(row.t0Alt);
}

}  // namespace

void derive_row(WeatherRow& row, Random& random, const StationInfoTable* stations, const DeriveSettings& settings) {
  // A station the table does not hold stands at sea level and reports in Celsius.
  StationInfo station;
  if (stations) {
    if (const StationInfo* found = stations->find(row.ID)) station = *found;
  }
  // An Altitude of 120.4 m gives floor(395.03) = 395 feet unrounded; rounded to 120 m first, it
  // gives floor(393.72) = 393.
  const double metres = settings.round_altitude_first ? num::round_even(station.Altitude) : station.Altitude;
  const int32_t elevation = int_floor(metres * 3.281);

  if (settings.coverage_from_codes) {
    coverage_from_code(row.cl1CoverCode, row.Cl1Coverage, random);
    coverage_from_code(row.cl2CoverCode, row.Cl2Coverage, random);
  }
  const double k = settings.turbulence_scale;
  row.Cl1Turb = cloud_turbulence(row.cl1Base, row.cl1Top, random, k);
  row.Cl2Turb = cloud_turbulence(row.cl2Base, row.cl2Top, random, k);
  icing(row, row.cl1Base, row.cl1Top, row.Cl1Icing);
  icing(row, row.cl2Base, row.cl2Top, row.Cl2Icing);
  // Both layers always draw their deviation before the zero-base check, so the number of draws is
  // the same whether or not a layer exists.
  row.Cl1Dev = int_floor(6.0 * random.next()) * 100;
  row.Cl2Dev = int_floor(6.0 * random.next()) * 100;
  if (row.cl1Base == 0) row.Cl1Dev = 0;
  if (row.cl2Base == 0) row.Cl2Dev = 0;

  derive_wind_layers(row, random, k);

  if (settings.temp_layers == DeriveSettings::TempLayers::Plan) plan_temperature_layers(row, random);
  else report_temperature_layers(row, random);

  if (stations && station.Celcius) {
    for (int32_t* t : {&row.t0Deg, &row.t1Deg, &row.t2Deg, &row.t3Deg}) *t = fahrenheit(*t);
  }
  if (stations) add_elevation(row, elevation);
}

int derive_layers(Context& ctx, QList<WeatherRow>& rows, const StationInfoTable* stations,
                  const DeriveSettings& settings) {
  DeriveProgress progress(ctx, static_cast<int>(rows.size()));
  for (WeatherRow& row : rows) {
    derive_row(row, ctx.random, stations, settings);
    progress.row_done();
  }
  return static_cast<int>(rows.size());
}

void DeriveProgress::row_done() {
  // The percent is rounded, so with 3 rows the counts 1 and 2 show 33 and 67; rows that leave the
  // percent unchanged return before the status write and the yield.
  const int percent = num::cint(double(++done_) / total_ * 100);
  if (percent == shown_) return;
  shown_ = percent;
  ctx_.zaz.set_text(Zaz::Status, QStringLiteral("Processing %1 percent complete.").arg(percent));
  ctx_.yield();
}

}  // namespace sv

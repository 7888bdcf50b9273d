#pragma once
// The layer derivation pass every weather import runs over its rows: cloud
// turbulence, icing and deviation, the surface and upper wind layers, the
// upper temperature layers, and (with the station look-up) the Celsius rule
// and the station elevation added to every height. Most values are drawn from
// the program's generator within fixed bands.
#include "weather/weather_row.h"

#include <QList>

namespace sv {

struct Context;
class Random;
class StationInfoTable;

struct DeriveSettings {
  bool coverage_from_codes = false;  // the SA rows' coverage from their cover codes
  double turbulence_scale = 10;      // K: 10 for METAR and plan weather, 36.4 for SA
  bool round_altitude_first = false; // SA: the elevation from Altitude rounded to whole metres
  // The upper temperature layers: fixed steps below the surface (reports) or
  // three random steps of 20 to 69 degrees (a plan's weather).
  enum class TempLayers { Report, Plan } temp_layers = TempLayers::Report;
};

inline constexpr DeriveSettings kMetarDerive{};
inline constexpr DeriveSettings kSaDerive{true, 36.4, true, DeriveSettings::TempLayers::Report};
inline constexpr DeriveSettings kPlanDerive{false, 10, false, DeriveSettings::TempLayers::Plan};

// "Processing N percent complete." as the rows of a pass are derived: shown,
// with a yield, whenever the whole percent changes.
class DeriveProgress {
 public:
  DeriveProgress(Context& ctx, int total) : ctx_(ctx), total_(total) {}
  void row_done();

 private:
  Context& ctx_;
  int total_;
  int done_ = 0;
  int shown_ = -1;
};

// Runs the row steps over every row in order, with the progress above.
// Without `stations` there is no Celsius rule and no elevation step. Returns
// the row count.
int derive_layers(Context& ctx, QList<WeatherRow>& rows, const StationInfoTable* stations,
                  const DeriveSettings& settings);

// The row steps for one row (the pass without progress and yield).
void derive_row(WeatherRow& row, Random& random, const StationInfoTable* stations, const DeriveSettings& settings);

// The wind step: surface layer depth and turbulence and the three upper wind
// layers, heights above the station.
void derive_wind_layers(WeatherRow& row, Random& random, double turbulence_scale);

}  // namespace sv

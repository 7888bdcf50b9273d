#pragma once
// One row of the table "Weather": a reporting station's weather as the
// importers write it and the derivation completes it. Heights are feet, speeds
// knots, directions degrees true, coverages eighths, turbulence 0 to 255.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace sv {

struct WeatherRow {
  QString ID;
  QString Observation;
  double Time = 0;
  int32_t cl1Base = 0, cl1Top = 0;
  QString cl1CoverCode;
  int32_t Cl1Coverage = 0;
  int32_t cl2Base = 0, cl2Top = 0;  // cl2Base 0: the station has no second layer
  QString cl2CoverCode;
  int32_t Cl2Coverage = 0;
  double Visibility = 0;  // statute miles
  double Pressure = 0;    // millibars
  double Dew = 0;
  int32_t t0Deg = 0;
  int32_t w0Dir = 0, w0Spd = 0, w0Gust = 0;
  double Altimeter = 0;  // inches of mercury
  QDateTime Upd_Ts;
  bool VisibVary = false;
  bool Thunder = false;
  std::optional<int32_t> Precip;  // 0..9; empty for rows that carry no code
  double Cl1Turb = 0, Cl2Turb = 0;
  int32_t Cl1Icing = 0, Cl2Icing = 0;
  int32_t Cl1Dev = 0, Cl2Dev = 0;
  int32_t w0Depth = 0;
  double w0Turb = 0;
  int32_t w1Base = 0, w2Base = 0, w3Base = 0;
  int32_t w1Top = 0, w2Top = 0, w3Top = 0;
  int32_t w1Spd = 0, w2Spd = 0, w3Spd = 0;
  int32_t w1Dir = 0, w2Dir = 0, w3Dir = 0;
  double w1Turb = 0, w2Turb = 0, w3Turb = 0;
  int32_t w1Gust = 0, w2Gust = 0, w3Gust = 0;
  int32_t t0Alt = 0, t1alt = 0, t2Alt = 0, t3alt = 0;
  int32_t t1Deg = 0, t2Deg = 0, t3Deg = 0;
};

// A field of the table: its name as the table spells it, its column type and
// the member that holds it. The list's order is the table's field order.
struct WeatherField {
  using Member = std::variant<QString WeatherRow::*, double WeatherRow::*, int32_t WeatherRow::*,
                              bool WeatherRow::*, QDateTime WeatherRow::*, std::optional<int32_t> WeatherRow::*>;
  const char* name;
  const char* column_type;
  Member member;

  // The value as the database stores it (yes/no as -1 and 0, the time as text).
  QVariant get(const WeatherRow& row) const;
  // Takes a stored value back; an empty (NULL) value leaves the member's default.
  // Whole numbers are held within two billion either way, so a database
  // changed elsewhere cannot carry the steps built on them out of range.
  void set(WeatherRow& row, const QVariant& value) const;
};

std::span<const WeatherField> weather_fields();

// The text form of a stored date and time.
inline constexpr auto kWeatherTimeFormat = "yyyy-MM-dd HH:mm:ss";

// A whole-number value as an import stores it: rounded half to even and held
// within a billion either way, far beyond any weather and far enough inside
// 32 bits that the derived layers and the transition steps stay in range.
int32_t held_whole(double value);

}  // namespace sv

/*
 * Describes each Weather column by its name, its SQL type and a pointer to the WeatherRow member
 * that holds it, in table order. get and set use std::visit on that member pointer to convert
 * between the member's C++ type and QVariant. A bool is stored as -1 or 0, a QDateTime as text in
 * kWeatherTimeFormat, and an empty optional or invalid time as NULL. Whole numbers are clamped as
 * they are read back.
 */
#include "weather/weather_row.h"

#include "shared/num.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace sv {

namespace {

using R = WeatherRow;
// The yes/no and date-time types share storage names with whole numbers and text, so the type
// alone does not tell them apart; the member type does.
constexpr auto kText = "TEXT";
constexpr auto kWhole = "INTEGER";
constexpr auto kReal = "REAL";
constexpr auto kNumber = "NUMERIC";
constexpr auto kYesNo = "INTEGER";
constexpr auto kDateTime = "TEXT";

// The name strings must match the stored column names exactly, capitals included; the array's
// length is deduced from the list.
const std::array kFields{
    WeatherField{"ID", kText, &R::ID},
    WeatherField{"Observation", kText, &R::Observation},
    WeatherField{"Time", kNumber, &R::Time},
    WeatherField{"cl1Base", kWhole, &R::cl1Base},
    WeatherField{"cl1Top", kWhole, &R::cl1Top},
    WeatherField{"cl1CoverCode", kText, &R::cl1CoverCode},
    WeatherField{"Cl1Coverage", kWhole, &R::Cl1Coverage},
    WeatherField{"cl2Base", kWhole, &R::cl2Base},
    WeatherField{"cl2Top", kWhole, &R::cl2Top},
    WeatherField{"cl2CoverCode", kText, &R::cl2CoverCode},
    WeatherField{"Cl2Coverage", kWhole, &R::Cl2Coverage},
    WeatherField{"Visibility", kReal, &R::Visibility},
    WeatherField{"Pressure", kReal, &R::Pressure},
    WeatherField{"Dew", kNumber, &R::Dew},
    WeatherField{"t0Deg", kWhole, &R::t0Deg},
    WeatherField{"w0Dir", kWhole, &R::w0Dir},
    WeatherField{"w0Spd", kWhole, &R::w0Spd},
    WeatherField{"w0Gust", kWhole, &R::w0Gust},
    WeatherField{"Altimeter", kReal, &R::Altimeter},
    WeatherField{"Upd_Ts", kDateTime, &R::Upd_Ts},
    WeatherField{"VisibVary", kYesNo, &R::VisibVary},
    WeatherField{"Thunder", kYesNo, &R::Thunder},
    WeatherField{"Precip", kWhole, &R::Precip},
    WeatherField{"Cl1Turb", kReal, &R::Cl1Turb},
    WeatherField{"Cl2Turb", kReal, &R::Cl2Turb},
    WeatherField{"Cl1Icing", kWhole, &R::Cl1Icing},
    WeatherField{"Cl2Icing", kWhole, &R::Cl2Icing},
    WeatherField{"Cl1Dev", kWhole, &R::Cl1Dev},
    WeatherField{"Cl2Dev", kWhole, &R::Cl2Dev},
    WeatherField{"w0Depth", kWhole, &R::w0Depth},
    WeatherField{"w0Turb", kReal, &R::w0Turb},
    WeatherField{"w1Base", kWhole, &R::w1Base},
    WeatherField{"w2Base", kWhole, &R::w2Base},
    WeatherField{"w3Base", kWhole, &R::w3Base},
    WeatherField{"w1Top", kWhole, &R::w1Top},
    WeatherField{"w2Top", kWhole, &R::w2Top},
    WeatherField{"w3Top", kWhole, &R::w3Top},
    WeatherField{"w1Spd", kWhole, &R::w1Spd},
    WeatherField{"w2Spd", kWhole, &R::w2Spd},
    WeatherField{"w3Spd", kWhole, &R::w3Spd},
    WeatherField{"w1Dir", kWhole, &R::w1Dir},
    WeatherField{"w2Dir", kWhole, &R::w2Dir},
    WeatherField{"w3Dir", kWhole, &R::w3Dir},
    WeatherField{"w1Turb", kReal, &R::w1Turb},
    WeatherField{"w2Turb", kReal, &R::w2Turb},
    WeatherField{"w3Turb", kReal, &R::w3Turb},
    WeatherField{"w1Gust", kWhole, &R::w1Gust},
    WeatherField{"w2Gust", kWhole, &R::w2Gust},
    WeatherField{"w3Gust", kWhole, &R::w3Gust},
    WeatherField{"t0Alt", kWhole, &R::t0Alt},
    WeatherField{"t1alt", kWhole, &R::t1alt},
    WeatherField{"t2Alt", kWhole, &R::t2Alt},
    WeatherField{"t3alt", kWhole, &R::t3alt},
    WeatherField{"t1Deg", kWhole, &R::t1Deg},
    WeatherField{"t2Deg", kWhole, &R::t2Deg},
    WeatherField{"t3Deg", kWhole, &R::t3Deg},
};

// A stored whole number, held within two billion either way: every row an
// import stores reads back as it is, and the small steps a transition or a
// variation adds to a value stay inside 32 bits.
int32_t read_whole(const QVariant& value) {
  // A value beyond the bound is clamped first, so 3e9 reads as 2e9; a value QVariant cannot read
  // as a number gives 0.
  constexpr double kHeld = 2e9;
  return num::cint(std::clamp(value.toDouble(), -kHeld, kHeld));
}

}  // namespace

std::span<const WeatherField> weather_fields() { return kFields; }

QVariant WeatherField::get(const WeatherRow& row) const {
  return std::visit(
      [&](auto m) -> QVariant {
        using T = std::decay_t<decltype(row.*m)>;
        // Each branch below is chosen at compile time from the type of the member the pointer
        // names.
        const T& v = row.*m;
        // A true bool is written as -1 and a false one as 0; an invalid time and an empty optional
        // both become a null QVariant.
        if constexpr (std::is_same_v<T, bool>) return v ? -1 : 0;
        else if constexpr (std::is_same_v<T, QDateTime>)
          return v.isValid() ? QVariant(v.toString(QLatin1String(kWeatherTimeFormat))) : QVariant();
        else if constexpr (std::is_same_v<T, std::optional<int32_t>>) return v ? QVariant(*v) : QVariant();
        else return QVariant(v);
      },
      member);
}

void WeatherField::set(WeatherRow& row, const QVariant& value) const {
  // A NULL column leaves the member at whatever it held, such as its default.
  if (value.isNull()) return;
  std::visit(
      [&](auto m) {
        using T = std::decay_t<decltype(row.*m)>;
        T& v = row.*m;
        // Any nonzero value reads as true, so both -1 and 1 work; a time text that does not match
        // the format gives an invalid QDateTime; any non-null whole value fills the optional, 0
        // included.
        if constexpr (std::is_same_v<T, bool>) v = value.toLongLong() != 0;
        else if constexpr (std::is_same_v<T, QDateTime>)
          v = QDateTime::fromString(value.toString(), QLatin1String(kWeatherTimeFormat));
        else if constexpr (std::is_same_v<T, std::optional<int32_t>>) v = read_whole(value);
        else if constexpr (std::is_same_v<T, int32_t>) v = read_whole(value);
        else if constexpr (std::is_same_v<T, double>) v = value.toDouble();
        else v = value.toString();
      },
      member);
}

int32_t held_whole(double value) {
  constexpr double kHeld = 1e9;
  // The bound here is half the one used on reading: 1.5e9 gives 1e9.
  return num::cint(std::clamp(value, -kHeld, kHeld));
}

}  // namespace sv

#include "gauge/sender/gauge_sentence.h"

#include "shared/num.h"
#include "weather/weather_row.h"

#include <algorithm>
#include <cmath>

namespace sv {

namespace {

struct SentenceUnits {
  double height_factor;
  const char* height_word;
  double distance_factor;
  const char* distance_word;
};

SentenceUnits units_for(const QString& uom) {
  if (uom == u"M") return {0.30497, " metres.", 1.6, " Kilometres."};
  if (uom == u"F") return {1, " feet.", 1.6, " Kilometres."};
  return {1, " feet.", 1, " miles."};
}

// The first layer's cover words start in lower case, the second layer's in capitals.
QString cover_word(int coverage, bool first_layer) {
  if (coverage >= 1 && coverage <= 3) return first_layer ? QStringLiteral(" scattered at ") : QStringLiteral(" Scattered at ");
  if (coverage >= 4 && coverage <= 7) return first_layer ? QStringLiteral(" broken at ") : QStringLiteral(" Broken at ");
  if (coverage == 8) return first_layer ? QStringLiteral(" overcast at ") : QStringLiteral(" Overcast at ");
  if (!first_layer && coverage < 0) return QStringLiteral(" Scattered at ");
  return {};
}

QString layer_height(int base, int elevation, const SentenceUnits& u) {
  return QString::number(num::int_floor((base - elevation) * u.height_factor)) + QLatin1String(u.height_word);
}

// VB-style fixed formats round halves away from zero.
QString fixed(double value, int width, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  return QString::asprintf("%0*.*f", width, decimals, rounded);
}

}  // namespace

QString gauge_sentence(const WeatherRow& row, int elevation, const QString& uom, double unlimited_vis) {
  const SentenceUnits u = units_for(uom);
  const bool us = uom == u"U";
  QString s = QStringLiteral("Current Weather for ") + row.ID + QStringLiteral("... Skies");

  if (row.Cl1Coverage == 0) {
    s += QStringLiteral(" Clear.");
  } else {
    const QString word = cover_word(row.Cl1Coverage, true);
    if (!word.isEmpty()) s += word + layer_height(row.cl1Base, elevation, u);
  }
  if (row.Cl2Coverage != 0) {
    const QString word = cover_word(row.Cl2Coverage, false);
    if (!word.isEmpty()) s += QStringLiteral(" Second layer of clouds") + word + layer_height(row.cl2Base, elevation, u);
  }

  s += QStringLiteral(" Surface winds are ") + QString::number(row.w0Spd) + QStringLiteral(" knots from ") +
       QString::number(row.w0Dir) + QStringLiteral(" degrees.");
  const QString temperature = us ? QString::number(row.t0Deg) : QString::number(num::celsius(row.t0Deg));
  s += QStringLiteral(" Temperature is ") + temperature + QLatin1Char('.');
  const double miles = std::min(row.Visibility, unlimited_vis);
  s += QStringLiteral(" Visibility is ") + num::str(u.distance_factor * miles) + QLatin1String(u.distance_word);
  if (us)
    s += QStringLiteral(" Reported barometer is ") + fixed(row.Pressure * 0.02953, 5, 2) + QLatin1Char('.');
  else
    s += QStringLiteral(" Reported pressure is ") + fixed(row.Pressure, 4, 0) + QLatin1Char('.');
  return s + QLatin1Char(' ');
}

}  // namespace sv

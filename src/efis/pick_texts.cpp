/*
 * Builds the pick, distance, weather and summary lines of the two in-sim EFIS windows from store
 * text and weather rows, keeping no state.
 */
#include "efis/pick_texts.h"

#include "efis/weather_brief.h"
#include "shared/num.h"
#include "shared/parms.h"
#include "weather/weather_row.h"

namespace sv {

namespace {

// The Panel EFIS cuts a picked name to this length: "SEATTLE-TACOMA" becomes "SEATTLE-TA".
constexpr int kPickName = 10;
constexpr int kSummaryName = 11;

}  // namespace

QString special_pick_text(const StoreText& e) {
  const QString& type = e[0];
  if (type == u"V") return QStringLiteral("VOR  ") + e[1] + u' ' + e[2];
  if (type == u"W") return QStringLiteral("WAYPOINT ") + e[1];
  if (type == u"N") return QStringLiteral("NDB  ") + e[1] + u' ' + e[2];
  if (type == u"A") return QStringLiteral("AIRPORT  ") + e[1];
  return {};
}

QString panel_pick_text(const StoreText& e) {
  const QString& type = e[0];
  const QString name = e[1].left(kPickName);
  if (type == u"V" || type == u"N") return name + u' ' + e[2];
  if (type == u"W" || type == u"A") return name;
  return {};
}

bool shows_pick_text(const QString& type) { return type == u"V" || type == u"W" || type == u"N" || type == u"A"; }

QString distance_text(double distance_nm, double bearing) {
  return QStringLiteral(" DIS:%1@%2").arg(num::cint(distance_nm)).arg(num::cint(bearing));
}

QString special_brief(const WeatherRow& row, int elevation, const Parms& parms) {
  const BriefFactors f = brief_factors(parms);
  // Each layer goes through brief_layer with the station's elevation and the settings' height
  // factor, joined by "@".
  const auto layer = [&](int32_t coverage, int32_t base) {
    return brief_layer(coverage, base, elevation, f.height, QLatin1String("@"));
  };
  QString b = QStringLiteral("CLD1:");
  // Coverage 0 reads CLEAR, and a negative first coverage adds nothing after "CLD1:".
  if (row.Cl1Coverage == 0) b += QStringLiteral(" CLEAR.");
  else if (row.Cl1Coverage > 0) b += layer(row.Cl1Coverage, row.cl1Base);
  // Any nonzero second coverage, negative included, adds the second layer.
  if (row.Cl2Coverage != 0) b += QStringLiteral("  CLD2:") + layer(row.Cl2Coverage, row.cl2Base);
  // Visibility above UnlimitedVis is capped to it before the unit factor applies.
  const double vis = row.Visibility > parms.UnlimitedVis ? parms.UnlimitedVis : row.Visibility;
  b += QStringLiteral("  VIS:") + QString::number(num::int_floor(vis * f.distance));
  return b;
}

QString panel_summary(const QString& active, const QString& heading, const QString& distance) {
  // With kSummaryName 11, "KSEA" stays whole and a 14-letter name loses its last three letters.
  return active.left(kSummaryName) + QStringLiteral("  H:") + heading + QStringLiteral("  NM:") + distance;
}

}  // namespace sv

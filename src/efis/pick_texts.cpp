#include "efis/pick_texts.h"

#include "shared/num.h"
#include "shared/parms.h"
#include "weather/weather_row.h"

namespace sv {

namespace {

constexpr int kPickName = 10;
constexpr int kSummaryName = 11;
constexpr double kMetricHeight = 0.30497;
constexpr double kMetricDistance = 1.6;

// " SCT@1200" and the like; empty for a coverage past overcast. A coverage
// below 4 counts as scattered: the first layer's caller keeps 0 and below out.
QString layer(int32_t coverage, int32_t base, int elevation, double height_factor) {
  const char* word = nullptr;
  if (coverage < 4) word = " SCT@";
  else if (coverage < 8) word = " BKN@";
  else if (coverage == 8) word = " OVC@";
  if (!word) return {};
  return QLatin1String(word) + QString::number(num::int_floor((base - elevation) * height_factor));
}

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
  const bool metric = parms.UOM == u"M" || parms.UOM == u"F";
  const double height_factor = metric ? kMetricHeight : 1;
  const double distance_factor = metric ? kMetricDistance : 1;
  QString b = QStringLiteral("CLD1:");
  if (row.Cl1Coverage == 0) b += QStringLiteral(" CLEAR.");
  else if (row.Cl1Coverage > 0) b += layer(row.Cl1Coverage, row.cl1Base, elevation, height_factor);
  if (row.Cl2Coverage != 0) b += QStringLiteral("  CLD2:") + layer(row.Cl2Coverage, row.cl2Base, elevation, height_factor);
  const double vis = row.Visibility > parms.UnlimitedVis ? parms.UnlimitedVis : row.Visibility;
  b += QStringLiteral("  VIS:") + QString::number(num::int_floor(vis * distance_factor));
  return b;
}

QString panel_summary(const QString& active, const QString& heading, const QString& distance) {
  return active.left(kSummaryName) + QStringLiteral("  H:") + heading + QStringLiteral("  NM:") + distance;
}

}  // namespace sv

/*
 * Turns one WeatherRow into the seven report sentences and joins them into one text.
 * build_report_lines picks a phrase set and sentence heads by wording. It converts the numbers
 * through the report_units helpers and blanks any value whose field is named in empty_fields.
 * report_text then appends the lines in a fixed order, leaving out an empty second layer and, for
 * Print, the title.
 */
#include "wxfetch/report_lines.h"

#include <QStringBuilder>

namespace sv {

namespace {

struct Phrases {
  const char* scattered;
  const char* broken;
  const char* overcast;
};
// Long and Window share this set; Short and Print each have their own.
constexpr Phrases kLongPhrases{" scattered at ", " broken at ", " overcast at "};
constexpr Phrases kShortPhrases{" Sct. at ", " Bkn. at ", " Ovc. at "};
constexpr Phrases kPrintPhrases{" Scattered at ", " Broken at ", " Overcast at "};

const QString kSeparator = QString(27, u'-');

// The cover phrase of a layer before its height; a first layer of 0 is clear,
// and a cover outside the scale (above 8, or below 1 for the first layer) has no phrase.
QString layer_phrase(int32_t cover, bool first, const QString& height, const ReportUnits& units, const Phrases& p) {
  // A clear first layer gets no height, whatever its base holds.
  if (first && cover == 0) return QStringLiteral(" clear.");
  const char* phrase = nullptr;
  // Covers 1 to 3 are scattered, 4 to 7 broken and 8 overcast; on the second layer a cover below 1
  // also counts as scattered. Example: cover 5, height "2500" and feet give " broken at 2500
  // feet."
  if (cover < 4 && (cover > 0 || !first))
    phrase = p.scattered;
  else if (cover >= 4 && cover < 8)
    phrase = p.broken;
  else if (cover == 8)
    phrase = p.overcast;
  if (!phrase) return {};
  return QLatin1String(phrase) % height % units.height_word;
}

}  // namespace

ReportLines build_report_lines(const WeatherRow& row, double elevation, const ReportUnits& units, double unlimited_vis,
                               Wording wording, const QStringList& empty_fields) {
  const bool brief = wording == Wording::Short;
  const Phrases& p = brief ? kShortPhrases : wording == Wording::Print ? kPrintPhrases : kLongPhrases;
  const auto held = [&](const char* field) { return !empty_fields.contains(QLatin1String(field)); };
  // A value the row does not hold adds nothing to its sentence.
  const auto value = [&](const char* field, const QString& text) { return held(field) ? text : QString(); };
  // Both heights are computed even for a row that does not hold them; value then drops the number.
  const QString height1 = value("cl1Base", QString::number(report_height(row.cl1Base, elevation, units)));
  const QString height2 = value("cl2Base", QString::number(report_height(row.cl2Base, elevation, units)));
  ReportLines r;
  r.RptTitle = row.ID % QStringLiteral(" REPORT");
  r.RptSkies = QStringLiteral("Skies:");
  if (held("Cl1Coverage")) r.RptSkies += layer_phrase(row.Cl1Coverage, true, height1, units, p);
  // A second layer that is missing or has cover 0 leaves RptLayer2 empty, and report_text then
  // skips it.
  if (held("Cl2Coverage") && row.Cl2Coverage != 0) {
    // Only the Window head ends in a blank; the Long and Print heads are joined straight to the
    // phrase, which itself opens with a blank.
    const QString head = brief                        ? QStringLiteral("Layer 2:")
                         : wording == Wording::Window ? QStringLiteral("Second layer of clouds ")
                                                      : QStringLiteral("Second layer of clouds");
    r.RptLayer2 = head % layer_phrase(row.Cl2Coverage, false, height2, units, p);
  }
  const QString speed = value("w0Spd", QString::number(row.w0Spd));
  const QString direction = value("w0Dir", QString::number(row.w0Dir));
  // Example: speed 10 and direction 270 give "Winds: 10 kts from 270." for Short, and "Surface
  // winds are 10 knots from 270 degrees." otherwise.
  if (brief)
    r.RptWinds = QStringLiteral("Winds: ") % speed % QStringLiteral(" kts from ") % direction % u'.';
  else
    r.RptWinds = QStringLiteral("Surface winds are ") % speed % QStringLiteral(" knots from ") % direction %
                 QStringLiteral(" degrees.");
  r.RptTemp = QStringLiteral("Temperature is ") % value("t0Deg", report_temperature(row.t0Deg, units)) % u'.';
  r.RptVis = QStringLiteral("Visibility is ") %
             value("Visibility", report_visibility(row.Visibility, unlimited_vis, units)) % units.distance_word;
  const QString pressure = value("Pressure", report_pressure(row.Pressure, units));
  // units.inches is set only for "U", so only that setting says barometer; every other UOM says
  // pressure.
  const QString pressure_head =
      brief ? (units.inches ? QStringLiteral("Barometer is ") : QStringLiteral("Pressure is "))
            : (units.inches ? QStringLiteral("Reported barometer is ") : QStringLiteral("Reported pressure is "));
  r.RptPress = pressure_head % pressure % u'.';
  return r;
}

QString report_text(const ReportLines& lines, Wording wording) {
  const std::initializer_list<const QString*> all = {&lines.RptTitle, &lines.RptSkies, &lines.RptLayer2,
                                                     &lines.RptWinds, &lines.RptTemp,  &lines.RptVis,
                                                     &lines.RptPress};
  // A capacity hint only: the separator plus the lines, with room for the line feeds.
  qsizetype size = kSeparator.size() + 8;
  for (const QString* line : all) size += line->size();
  QString text;
  text.reserve(size);
  if (wording == Wording::Window) text.append(kSeparator).append(u'\n');
  for (const QString* line : all) {
    // Lines are told apart by address, so an empty line other than the second layer still gets its
    // line feed.
    if (line == &lines.RptLayer2 && line->isEmpty()) continue;
    if (line == &lines.RptTitle && wording == Wording::Print) continue;
    text.append(*line).append(u'\n');
  }
  return text;
}

}  // namespace sv

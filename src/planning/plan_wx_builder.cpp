/*
 * Turns the weather builder form's texts into one plan weather entry. set_builder_box fills the
 * form by box name. build_plan_wx checks the cloud layers and converts the other boxes, keeping a
 * default wherever a box holds no number. attach_plan_wx then stores the result in the plan's
 * weather table at the selected row's position, turning metric heights into feet and millibars
 * into inches. The item lists give the texts the combo boxes offer, and visibility_miles turns one
 * of those texts into miles.
 */
#include "planning/plan_wx_builder.h"

#include "shared/num.h"
#include "shared/parms.h"

#include <cmath>

namespace sv {

namespace {

constexpr double kInchesPerMillibar = 0.02953;

// Gives nothing when the text is not a number or to_int32 refuses it.
std::optional<int32_t> whole32(const QString& text) {
  const auto v = num::parse(text);
  return v ? num::to_int32(*v) : std::nullopt;
}

std::optional<int16_t> whole16(const QString& text) {
  const auto v = num::parse(text);
  return v ? num::to_int16(*v) : std::nullopt;
}

// Chosen cloud layer `layer` (1 or 2): both boxes numbers, the top above the base.
QString read_cloud(int layer, int chosen, const QString& base_box, const QString& top_box, int16_t& cover,
                   int32_t& base, int32_t& top) {
  // The top box is checked before the base, so when both are bad the tops message is given.
  const auto t = whole32(top_box);
  if (!t) return QStringLiteral("Invalid Number In Cloud %1 Tops Box").arg(layer);
  const auto b = whole32(base_box);
  if (!b) return QStringLiteral("Invalid number In Cloud %1 Bottoms Box").arg(layer);
  cover = static_cast<int16_t>(chosen);
  base = *b;
  top = *t;
  if (top <= base) return QStringLiteral("Cloud %1 Tops Must Be Higher Than Cloud %1 Base").arg(layer);
  return {};
}

}  // namespace

const QStringList& cloud_cover_items() {
  static const QStringList items{"Clear", "1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "Overcast"};
  return items;
}

const QStringList& visibility_items() {
  static const QStringList items{"Unlimited", "40 Miles", "30 Miles", "25 Miles", "20 Miles", "15 Miles", "10 Miles",
                                 "7 Miles",   "5 Miles",  "4 Miles",  "3 Miles",  "2.5 Miles", "2 Miles", "1.5 Miles",
                                 "1 Mile",    "3/4 Mile", "1/2 Mile", "3/8 Mile", "1/4 Mile", "1/8 Mile", "1/16 Mile"};
  return items;
}

const QStringList& precipitation_items() {
  static const QStringList items{"None", "Light Drizzle", "Drizzle", "Heavy Drizzle", "Light Rain",
                                 "Rain", "Heavy Rain", "Scattered Storms", "Medium Storms", "Heavy Storms"};
  return items;
}

const std::array<WxBuilderBox, 11> kWxBuilderBoxes{{{"Cld1B", &WxBuilderForm::Cld1B},
                                                   {"Cld1T", &WxBuilderForm::Cld1T},
                                                   {"Cld2B", &WxBuilderForm::Cld2B},
                                                   {"Cld2T", &WxBuilderForm::Cld2T},
                                                   {"W0SpdTxt", &WxBuilderForm::W0SpdTxt},
                                                   {"W0DirTxt", &WxBuilderForm::W0DirTxt},
                                                   {"SWTop", &WxBuilderForm::SWTop},
                                                   {"VisiCmb", &WxBuilderForm::VisiCmb},
                                                   {"PrecipCmb", &WxBuilderForm::PrecipCmb},
                                                   {"TempTxt", &WxBuilderForm::TempTxt},
                                                   {"BaroTxt", &WxBuilderForm::BaroTxt}}};

bool set_builder_box(WxBuilderForm& form, const QString& name, const QString& text) {
  // A text missing from the cover list gives index -1, which build_plan_wx treats as no layer
  // chosen.
  if (name == u"Cld1Cmb" || name == u"Cld2Cmb") {
    (name == u"Cld1Cmb" ? form.Cld1Cmb : form.Cld2Cmb) = static_cast<int>(cloud_cover_items().indexOf(text));
    return true;
  }
  // Every other box is found by name and set through its member pointer, and an unknown name gives
  // false.
  for (const WxBuilderBox& box : kWxBuilderBoxes) {
    if (name == QLatin1String(box.name)) {
      form.*box.text = text;
      return true;
    }
  }
  return false;
}

// For example, "10 Miles" gives 10, "3/4 Mile" gives 0.75, and a text without "Mile" gives 100
// miles, the same as "Unlimited".
double visibility_miles(const QString& text) {
  constexpr double kUnlimited = 100;
  if (text == u"Unlimited") return kUnlimited;
  const qsizetype mile = text.indexOf(QLatin1String("Mile"));
  if (mile < 0) return kUnlimited;
  const qsizetype slash = text.indexOf(u'/');
  if (slash < 0) {
    // These two are matched as whole texts because every other plain count goes through whole32.
    if (text == u"1.5 Miles") return 1.5;
    if (text == u"2.5 Miles") return 2.5;
    const auto miles = whole32(text.left(mile));
    return miles ? *miles : kUnlimited;
  }
  // A fraction: the first character over the two after the slash.
  const auto over = whole32(text.left(1));
  // For "1/16 Mile" this takes "16", giving 1/16 = 0.0625. For "3/8 Mile" it takes "8 ", which
  // still parses.
  const auto under = whole32(text.mid(slash + 1, 2));
  if (!over || !under || *under == 0) return kUnlimited;
  return double(*over) / *under;
}

WxBuild build_plan_wx(const WxBuilderForm& f, const QString& uom) {
  WxBuild out;
  BuiltWx& w = out.wx;
  const auto refuse = [&out](const QString& why) {
    out.error = why;
    return out;
  };
  // A cover index of -1 means the layer was not chosen, and its fields keep their defaults.
  if (f.Cld1Cmb >= 0) {
    const QString e = read_cloud(1, f.Cld1Cmb, f.Cld1B, f.Cld1T, w.cover1, w.base1, w.top1);
    if (!e.isEmpty()) return refuse(e);
    if (w.base1 <= 0) return refuse(QStringLiteral("Cloud 1 Base must be greater than 0"));
  }
  if (f.Cld2Cmb >= 0) {
    const QString e = read_cloud(2, f.Cld2Cmb, f.Cld2B, f.Cld2T, w.cover2, w.base2, w.top2);
    if (!e.isEmpty()) return refuse(e);
    // Without a cloud 1 its default top stands in this comparison.
    if (w.base2 <= w.top1) return refuse(QStringLiteral("Cloud 2 Base must be higher the Cloud 1 Tops"));
    // This check runs after the heights, so a cloud 2 with bad heights and no cloud 1 reports its
    // heights first.
    if (f.Cld1Cmb < 0) return refuse(QStringLiteral("Must have a cloud 1 if there is a cloud 2"));
  }
  // Wind, temperature and pressure boxes never refuse: no number keeps the default.
  if (const auto v = whole16(f.W0SpdTxt)) w.wind_speed = *v;
  // The wind direction is capped at 359.
  if (const auto v = whole16(f.W0DirTxt)) w.wind_dir = std::min<int16_t>(*v, 359);
  if (const auto v = whole32(f.SWTop)) w.wind_top = *v;
  w.visibility = visibility_miles(f.VisiCmb);
  // An unknown precipitation text gives index -1, which becomes 0, "None".
  w.precip = static_cast<int16_t>(std::max<qsizetype>(0, precipitation_items().indexOf(f.PrecipCmb)));
  if (const auto v = whole16(f.TempTxt)) w.temperature = *v;
  // A temperature above 200 becomes 150, and one below -100 becomes -150.
  if (w.temperature > 200) w.temperature = 150;
  else if (w.temperature < -100) w.temperature = -150;
  // With UOM "U" the pressure is in inches and is clamped to 25 through 32. Otherwise it passes
  // unchanged and attach_plan_wx converts it.
  if (const auto v = num::parse(f.BaroTxt)) w.pressure = uom == u"U" ? std::clamp(*v, 25.0, 32.0) : *v;
  return out;
}

QString attach_plan_wx(PlanWxTable table, const WxBuilderForm& form, const QString& uom,
                       const std::optional<WxRow>& row) {
  const WxBuild built = build_plan_wx(form, uom);
  if (!built.error.isEmpty()) return built.error;
  // The form is checked before the row, so a faulty form is reported even when no row is selected.
  if (!row) return QLatin1String(kAttachNoRow);

  // The entry at the row's position (the last of several), or a new one.
  const int count = std::clamp<int>(table.count, 0, kPlanWxEntries);
  int target = count;
  // Values 1 and 2 must equal the row's latitude and longitude exactly, and the last match wins.
  // With three entries and a match at index 1, the target is 1 and the count stays 3. With no
  // match, the new entry goes in at the count.
  for (int d = 0; d < count; ++d)
    if (table.entries[d].number(1) == row->lat && table.entries[d].number(2) == row->lon) target = d;
  // Only a new entry can reach the limit. A matching entry is replaced even when the table is
  // full.
  if (target == kPlanWxEntries)
    return QStringLiteral("The flight plan already carries custom weather for %1 points, the most it can hold. "
                          "Weather can still be attached again to a point that has some.")
        .arg(kPlanWxEntries);

  // A UOM of "M" or "F" means the boxes hold metres and millibars.
  const bool metric = uom == u"M" || uom == u"F";
  const double height = metric ? kFeetPerMetre : 1.0;
  const double inches = metric ? kInchesPerMillibar : 1.0;
  const BuiltWx& w = built.wx;
  const auto feet = [height](int32_t h) { return std::floor(height * h); };
  PlanWxEntry e;
  // The key is the target index as four digits followed by the row name, so target 7 and "ABC"
  // give "0007ABC". Because the reader takes the first four characters as the identifier, each
  // identifier is its entry's index.
  e.key = QStringLiteral("%1").arg(target, 4, 10, QLatin1Char('0')) + row->name;
  // With no pressure number the entry gets 30.0 inches. A pressure of 1013 millibars gives 1013 ×
  // 0.02953 = 29.914 inches before masking.
  e.values = {row->lat, row->lon, double(w.cover1), feet(w.base1), feet(w.top1), double(w.cover2), feet(w.base2),
              feet(w.top2), double(w.wind_speed), double(w.wind_dir), feet(w.wind_top), w.visibility,
              double(w.precip), double(w.temperature),
              num::mask(w.pressure ? *w.pressure * inches : 30.0, 2, 2)};
  table.entries[target] = e;
  // The count grows only when the entry was appended.
  if (target == count) table.count = static_cast<int16_t>(count + 1);
  return {};
}

}  // namespace sv

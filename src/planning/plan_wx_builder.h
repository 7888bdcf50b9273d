#pragma once
// The plan weather builder: the texts of the "Weather Builder" boxes become
// one PlanWx entry for a plan row, keyed by the entry's own index and the
// row's name. Every check runs before anything is written, the row selection
// last; a row that already has an entry at its position gets that entry
// replaced, any other a new entry while the table has room.
#include "shared/plan_records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace sv {

// The choices of the cover lists (position = eighths), the visibility list
// and the precipitation list (position = code).
const QStringList& cloud_cover_items();
const QStringList& visibility_items();
const QStringList& precipitation_items();

inline constexpr auto kAttachNoRow = "You must select a waypoint to attach to.";
inline constexpr auto kAttachDone = "Weather successfully added to Flight Plan Selection.";
inline constexpr auto kAttachDoneTitle = "Added Weather";

struct WxBuilderForm {
  int Cld1Cmb = -1, Cld2Cmb = -1;  // the chosen cover (0 "Clear" to 8 "Overcast"), -1 none
  QString Cld1B, Cld1T, Cld2B, Cld2T;
  QString W0SpdTxt, W0DirTxt, SWTop;
  QString VisiCmb = QStringLiteral("Unlimited");
  QString PrecipCmb = QStringLiteral("None");
  QString TempTxt, BaroTxt;
};

// The builder's text boxes and typed lists by control name, each with the form text it holds.
struct WxBuilderBox {
  const char* name;
  QString WxBuilderForm::*text;
};
extern const std::array<WxBuilderBox, 11> kWxBuilderBoxes;

// Puts `text` into the form as the box `name` would hold it (a cover list,
// "Cld1Cmb" or "Cld2Cmb", takes an item's text); false for a name the builder lacks.
bool set_builder_box(WxBuilderForm& form, const QString& name, const QString& text);

// The weather of the boxes before the unit conversion.
struct BuiltWx {
  int16_t cover1 = 0;
  int32_t base1 = 15000, top1 = 16000;
  int16_t cover2 = 0;
  int32_t base2 = 0, top2 = 0;
  int16_t wind_speed = 0, wind_dir = 0;
  int32_t wind_top = 3000;
  double visibility = 100;
  int16_t precip = 0;
  int16_t temperature = 27;
  std::optional<double> pressure;  // as typed; none: the default 30 inches
};

// The weather of the boxes, or the message of the first check that fails.
struct WxBuild {
  BuiltWx wx;
  QString error;
};
WxBuild build_plan_wx(const WxBuilderForm& form, const QString& uom);

// The visibility in miles of the visibility box's text.
double visibility_miles(const QString& text);

// The row the weather goes to.
struct WxRow {
  QString name;
  double lat = 0, lon = 0;
};

// The plan's weather: entries 0 to count - 1 of `entries`.
struct PlanWxTable {
  std::array<PlanWxEntry, kPlanWxEntries>& entries;
  int16_t& count;
};

// Checks, then writes the entry; the message of a refusal, empty when attached.
QString attach_plan_wx(PlanWxTable table, const WxBuilderForm& form, const QString& uom,
                       const std::optional<WxRow>& row);

}  // namespace sv

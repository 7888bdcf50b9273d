#pragma once
// The three EFIS windows draw one display; they differ only in these points:
// when they may draw, where the aircraft and the legends sit, which range
// figures they show and the caption of the window.
#include <QString>

namespace sv {

enum class EfisVariant { Floating, Special, Panel };

struct EfisVariantPoints {
  int spec_efis;           // the setting Spec_Efis that lets this window draw
  bool needs_efis_in_use;  // draws only while the main window's Label14 reads "efis"
  double row;              // the aircraft's y (its x is 50)
  double legend_row;       // y of the colour legends
  bool table_b;            // range figures of table B instead of A
  const char* caption;     // the window's caption while not minimised
};

const EfisVariantPoints& variant_points(EfisVariant v);

// The inner and outer range figures for a zoom step (a step of 3 or less
// counts as 3); both empty for a step the table does not know.
struct RangeFigures {
  QString inner;
  QString outer;
};
const RangeFigures& range_figures(int zoom, bool table_b);

}  // namespace sv

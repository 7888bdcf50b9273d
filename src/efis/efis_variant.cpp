/*
 * Holds the constants that tell the three EFIS variants apart, and the table that maps zoom steps
 * to range figures. variant_points returns one of three static records. range_figures clamps the
 * step, finds its row and returns the inner/outer pair of column A or B. The QStrings are built
 * once into a static array, so the returned references live for the whole run.
 */
#include "efis/efis_variant.h"

#include <array>

namespace sv {

namespace {

// Field order: spec_efis, needs_efis_in_use, row, legend_row, table_b, caption. Only Special sits
// at row 84 with legends at 8 and uses table B.
constexpr EfisVariantPoints kFloating{0, true, 90, 6, false, "EFIS"};
constexpr EfisVariantPoints kSpecial{1, false, 84, 8, true, "EFIS"};
constexpr EfisVariantPoints kPanel{2, true, 90, 6, false, "efis2"};

struct RangeRow {
  int zoom;
  const char* a_inner;
  const char* a_outer;
  const char* b_inner;
  const char* b_outer;
};

// Rows cover steps 3 to 10 and then 20 to 50 in tens. A step between those, such as 15, has no
// row.
constexpr std::array<RangeRow, 12> kRanges = {{{3, "150", "290", "120", "220"},
                                               {4, "100", "200", "90", "170"},
                                               {5, "80", "180", "70", "140"},
                                               {6, "75", "150", "60", "120"},
                                               {7, "65", "120", "50", "100"},
                                               {8, "55", "100", "45", "90"},
                                               {9, "45", "90", "40", "75"},
                                               {10, "35", "80", "35", "70"},
                                               {20, "20", "40", "20", "35"},
                                               {30, "15", "30", "15", "25"},
                                               {40, "10", "20", "10", "20"},
                                               {50, "8", "15", "8", "15"}}};

}  // namespace

const EfisVariantPoints& variant_points(EfisVariant v) {
  switch (v) {
    case EfisVariant::Special: return kSpecial;
    case EfisVariant::Panel: return kPanel;
    // Floating, and any value outside the three, gets kFloating.
    case EfisVariant::Floating: break;
  }
  return kFloating;
}

const RangeFigures& range_figures(int zoom, bool table_b) {
  // Made once, so that a drawing takes its figures without making strings.
  static const auto figures = [] {
    // Row i goes to slot 2i for table A and 2i+1 for table B.
    std::array<RangeFigures, 2 * kRanges.size()> out;
    for (size_t i = 0; i < kRanges.size(); ++i) {
      out[2 * i] = {QLatin1String(kRanges[i].a_inner), QLatin1String(kRanges[i].a_outer)};
      out[2 * i + 1] = {QLatin1String(kRanges[i].b_inner), QLatin1String(kRanges[i].b_outer)};
    }
    return out;
  }();
  // Default-constructed, so both strings are empty.
  static const RangeFigures unknown;
  // Example: zoom 1 becomes 3 and gives "150"/"290" in table A. Zoom 20 with table_b finds row 8
  // and slot 17, giving "20"/"35". Zoom 15 returns the empty pair.
  if (zoom < 3) zoom = 3;
  for (size_t i = 0; i < kRanges.size(); ++i)
    if (kRanges[i].zoom == zoom) return figures[2 * i + (table_b ? 1 : 0)];
  return unknown;
}

}  // namespace sv

#pragma once
// Benchmark stores shaped like a user's: the shipped VORs (their names, so the
// labels are real identifiers, and frequencies) taken in turn and spread over
// a box, no two entries at one place.
#include "planning/navaid_import.h"
#include "planning/shipped_navdb.h"
#include "shared/num.h"
#include "shared/text_file.h"
#include "shared/waypoint_store.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace bench {

struct ShippedVor {
  QString name, frequency;
};

// Read once a program.
inline const std::vector<ShippedVor>& shipped_vors() {
  static const std::vector<ShippedVor> vors = [] {
    std::vector<ShippedVor> out;
    const auto lines = sv::text::read_lines(QLatin1String(sv::kShippedNavaids), nullptr, sv::text::kLargeLimit);
    if (!lines) qFatal("the shipped navaids cannot be read");
    for (const QString& line : *lines)
      if (const auto row = sv::parse_import_line(line, sv::ImportKind::Navaids); row && row->Type == u"V")
        out.push_back({row->Name, sv::num::str(*row->Frequency)});
    if (out.empty()) qFatal("the shipped navaids hold no VOR");
    return out;
  }();
  return vors;
}

// The n-th place in the unit square: for n below kPlaces no two share their x
// (a multiple over a prime modulus), and y, a square over it, scatters them
// with no pattern of rows.
inline constexpr long long kPlaces = 50021;
inline QPointF spread(long long n) {
  return {double((n * 7919) % kPlaces) / kPlaces, double(((n * n) % kPlaces * 7 + n * 104729) % kPlaces) / kPlaces};
}

// Appends the store's entry `n` of its place in turn: the shipped VOR n, at
// place n of the box from `south`, `west`, `size` degrees each way.
inline void append_vor(sv::WaypointStore& store, long long n, double south, double west, double size) {
  const ShippedVor& vor = shipped_vors()[std::size_t(n) % shipped_vors().size()];
  const QPointF at = spread(n);
  store.append(QStringLiteral("V"), vor.name, vor.frequency, south + size * at.y(), west + size * at.x());
}

}  // namespace bench

/*
 * Turns a picked entry's type letter into its panel fields: a VOR and an NDB show the entry's
 * third field as frequency, the others "N/A".
 */
#include "efis/pick_fields.h"

namespace sv {

std::optional<PickFields> pick_fields(const std::array<QString, 3>& text) {
  const QString& type = text[0];
  const QString na = QLatin1String(kNotAvailable);
  if (type == u"V") return PickFields{QStringLiteral("VOR"), text[2], {true, true, true, false}};
  if (type == u"W") return PickFields{QStringLiteral("WAYPOINT"), na, {true, false, false, false}};
  if (type == u"N") return PickFields{QStringLiteral("NDB"), text[2], {true, false, false, true}};
  if (type == u"A") return PickFields{QStringLiteral("AIRPORT"), na, {true, false, false, false}};
  // A weather station shows none of the four buttons.
  if (type == u"C") return PickFields{QStringLiteral("WX STATION"), na, {}};
  return std::nullopt;
}

}  // namespace sv

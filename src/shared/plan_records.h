#pragma once
// A flight plan's custom weather and ATC messages, as the plan readers fill
// them: the weather of up to 201 plan points and three ATC message slots.
#include <QString>
#include <array>
#include <cstdint>
#include <variant>

namespace sv {

constexpr int kPlanWxEntries = 201;  // entries 0 to 200
constexpr int kPlanWxColumns = 16;   // column 0 the key, columns 1 to 15 numbers
constexpr int kPlanAtcSlots = 3;

// A weather value: a number, or a text as the weather builder formats it
// (the pressure "30.00"), written back unchanged.
using PlanWxValue = std::variant<double, QString>;

// The custom weather of one plan point. The key is the entry's own index as
// four digits followed by the point's name; columns 1 to 15: latitude,
// longitude, cloud 1 cover, base, top, cloud 2 cover, base, top, surface wind
// speed, direction, layer top, visibility, precipitation code, temperature,
// sea-level pressure (inches of mercury).
struct PlanWxEntry {
  QString key;
  std::array<PlanWxValue, kPlanWxColumns - 1> values{};  // columns 1 to 15

  const PlanWxValue& value(int column) const { return values[column - 1]; }
  PlanWxValue& value(int column) { return values[column - 1]; }
  // The column as a number; a text that does not read as one gives 0.
  double number(int column) const;
};

// One ATC message: given when the active point is `name` and the distance
// read-out falls below `distance`. Empty texts and distance 0 mark free places.
struct PlanAtcSlot {
  QString name;
  int16_t distance = 0;
  QString message;
};

}  // namespace sv

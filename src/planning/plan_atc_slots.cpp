// The ATC message places that the plan readers fill.
#include "planning/plan_file.h"

namespace sv {

// The name, distance and message each go to the first slot where that field is still empty or
// zero. An empty part therefore leaves its field free for the next record, and records beyond the
// slots are dropped.
void fill_atc_slots(std::array<PlanAtcSlot, kPlanAtcSlots>& places, const QList<PlanAtcRecord>& records) {
  for (const PlanAtcRecord& r : records) {
    for (PlanAtcSlot& s : places)
      if (s.name.isEmpty()) {
        s.name = r.name;
        break;
      }
    for (PlanAtcSlot& s : places)
      if (s.distance == 0) {
        s.distance = r.distance;
        break;
      }
    for (PlanAtcSlot& s : places)
      if (s.message.isEmpty()) {
        s.message = r.message;
        break;
      }
  }
}

}  // namespace sv

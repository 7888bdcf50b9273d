#pragma once
// What every pick of a drawn object shows (the EFIS's and the map's
// information panels, the planner's frame): its fields under their control
// names and which of the four buttons show with them.
#include <QString>
#include <array>

namespace sv {

class PickedEntry {
 public:
  // The waypoint store was reloaded: the picked entry is gone.
  void forget_pick() { Text8 = 0; }

  // The fields, by their control names.
  QString Text7;  // name
  QString Text6;  // type word
  QString Text5;  // bearing, whole degrees
  QString Text3;  // frequency, or "N/A"
  QString Text4;  // distance, whole nm
  int Text8 = 0;  // store index of the pick; 0 none
  // Send To GPS Lock (the planner's Add to plan), N1, N2, ADF.
  std::array<bool, 4> shown{};

 protected:
  PickedEntry() = default;
  ~PickedEntry() = default;

  // Shows the entry's name and, when its type letter has them, its type word,
  // frequency and buttons (which add to those shown). False for a type
  // outside the table: the type word and the frequency stay as they were.
  bool show_entry(const std::array<QString, 3>& entry_text);
};

}  // namespace sv

#pragma once
// The main window's waypoint search: the search box FWP, the result box
// FoundWayp, Find (also Enter in the box) and Next. The found row stays
// current in the shared WPS cursor, where the route editing and the radio
// tuning take it from.
#include "shared/zaz.h"

#include <QObject>

namespace sv {

struct Context;

class WaypointSearch : public QObject {
  Q_OBJECT
 public:
  explicit WaypointSearch(Context& ctx);

  void Command21_Click();  // Find, and Enter in the search box
  void Command22_Click();  // Next

  bool next_enabled() const { return next_enabled_; }          // Command22
  bool find_picture_enabled() const { return find_picture_; }  // Picture22
  bool next_picture_enabled() const { return next_picture_; }  // Picture21

 signals:
  void enabledChanged();

 private:
  void set_next_enabled(bool on);
  Context& ctx_;
  bool next_enabled_ = false;
  bool find_picture_ = false;
  bool next_picture_ = false;
  ZazWatch watch_;
};

}  // namespace sv

#pragma once
// The go-to window "Go to" (Goto1) of the map planner: Find (and Enter)
// searches the navigation table by a part of the name on the shared WPS
// cursor, Next continues whatever search that cursor last ran, in any
// window; Go To centres the planner on the point of the box's name and Add
// to Plan appends every store entry of that name to the route. Go To and Add
// to Plan look the name up in the waypoint store, exactly and case-sensitive.
#include <QString>

namespace sv {

struct Context;
class MapPlanner;

inline constexpr auto kNotLoaded = "Waypoint not loaded in memory.";

class GotoPoint {
 public:
  GotoPoint(Context& ctx, MapPlanner& planner) : ctx_(ctx), planner_(planner) {}

  // The name Go To and Add to Plan use: the text less its last two
  // characters (the "-" and type letter Next adds) when it holds a "-"
  // anywhere, else the whole text; empty when too short to cut.
  static QString point_name(const QString& text);

  const QString& text() const { return text_; }
  // Writes the box (FWAYP_Change): Find is enabled from then on.
  void set_text(const QString& text);
  bool find_enabled() const { return find_enabled_; }  // Command1
  bool next_enabled() const { return next_enabled_; }  // Command2

  void Command1_Click();  // Find, and Enter in the box
  void Command2_Click();  // Next
  void Command3_Click();  // Go To
  void Command4_Click();  // Add to Plan

 private:
  Context& ctx_;
  MapPlanner& planner_;
  QString text_;
  bool find_enabled_ = false;
  bool next_enabled_ = false;
};

}  // namespace sv

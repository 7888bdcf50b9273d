#pragma once
// The plan editor's logic (the window "RorAzi" binds its controls to it): the
// search boxes, the altitude and speed boxes, the plan rows with their
// selection, the saved and changed marks, departure and arrival, the first
// and last rows set aside by "<------", and every button that changes the
// rows. Each command checks and converts all it needs before it changes
// anything, and a full plan (2001 rows) refuses with a message. Building one
// is the window's load: no rows, PlanSaved 0, no plan weather.
#include "planning/auto_generate.h"
#include "planning/new_navaid.h"
#include "planning/plan_rows.h"
#include "planning/plan_wx_builder.h"
#include "planning/sid_star.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>

namespace sv {

struct Context;

inline constexpr auto kExitQuestion = "Flight plan not yet saved. Are you sure you want to exit?";
inline constexpr auto kNewQuestion = "All data currently loaded will be lost. Are you sure you want to continue?\"";
inline constexpr auto kSwapOut = "<------";  // the first and last rows are in the plan
inline constexpr auto kSwapBack = "------>";  // they are set aside

class PlanEditor : public QObject {
  Q_OBJECT
 public:
  enum Field : int {
    FWP,     // search text
    FWAYP,   // the match, or "Not Found"
    AltHld,  // altitude text for new rows
    Speed,   // speed text for new rows
    Depart,  // departure name
    Arrive,  // arrival name
    WDST,    // "Approx Dist.": the auto-generate step in miles
    kFieldCount
  };
  Q_ENUM(Field)

  explicit PlanEditor(Context& ctx, QObject* parent = nullptr);

  const QString& text(Field f) const { return texts_[f]; }
  // A change of FWP enables Find, one of FWAYP enables Next, Set as Depart.
  // and Set as Arrival; none of them is disabled again.
  void set_text(Field f, const QString& value);

  const PlanRows& rows() const { return rows_; }
  int selected_row() const { return selected_; }
  void select_row(int row);  // -1 or a row outside the plan: none

  int16_t PlanSaved() const { return saved_; }
  bool changed() const { return changed_; }  // the plan list's changed mark
  bool find_enabled() const { return find_enabled_; }
  bool next_enabled() const { return next_enabled_; }
  bool ends_enabled() const { return next_enabled_; }
  QString swap_caption() const { return QLatin1String(aside_ ? kSwapBack : kSwapOut); }
  LatLon depart_position() const { return depart_; }
  LatLon arrive_position() const { return arrive_; }
  // "VOR's", "NDB's", "Waypoints": the types Auto-Generate may choose.
  const RouteTypes& route_types() const { return types_; }
  void set_route_types(const RouteTypes& types) { types_ = types; }
  // False while a printout is being built and sent: the window takes no input.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) {
    enabled_ = on;
    emit stateChanged();
  }

  // Sounds the warning beep (the window sets it).
  std::function<void()> beep = [] {};

  void find();         // "Find" and Enter in FWP
  void find_next();    // "Next"
  void set_depart();   // "Set as Depart."
  void set_arrival();  // "Set as Arrival"

  void add();           // "Add": the found point after the last row
  void insert();        // "Insert": before the selected row
  void replace();       // "Rep.": the selected row becomes the found point
  void remove();        // "Delete": the selected row
  void clear();         // "Clear"
  void modify_alt();    // "Modify ALT": the selected row's altitude
  void modify_speed();  // "Modify Speed"
  void swap_ends();     // "<------" / "------>"
  void auto_generate(); // "Auto-Generate": a route from the departure to the arrival

  bool save();          // "Save": true when written
  bool load();          // "Load": true when the file's plan replaced the rows
  bool may_exit();      // "Exit": asks when the changed plan is not saved
  bool confirm_new();   // "New": asks before everything is dropped

  void attach_weather(const WxBuilderForm& form);      // "Attach to Flight Plan Selection"
  void add_temporary(const NewNavaid& n);              // "Add Wpt. to Plan"
  void insert_temporary(const NewNavaid& n);           // "Insert Wpt. in Plan"
  void insert_sid_star(SidStarKind kind);              // the "Add SIDS/STARS" window's buttons

 signals:
  void textChanged(sv::PlanEditor::Field field);
  void rowsChanged();
  void selectionChanged();
  void stateChanged();  // enabling, the "<------" caption, the marks

 private:
  struct SetAside {
    PlanPoint first, last;
  };
  std::optional<PlanPoint> entered_point(const QString& name, LatLon pos) const;
  std::optional<PlanPoint> found_point() const;
  void set_end(Field box, LatLon& end);
  void modify(Field box, void (PlanRows::*set)(int, const QString&, int32_t));
  bool refuse_full(int needed);
  void put_rows(int at, const QList<PlanPoint>& points);
  void put_temporary(const NewNavaid& n, int at);
  void mark_changed();
  void show(const QString& text);
  bool auto_generate_checked();
  bool waypoints_ready();
  void auto_generate_failed(LatLon depart);

  Context& ctx_;
  std::array<QString, kFieldCount> texts_;
  PlanRows rows_;
  int selected_ = -1;
  int16_t saved_ = 0;
  bool changed_ = false;
  bool find_enabled_ = false;
  bool next_enabled_ = false;
  LatLon depart_, arrive_;
  std::optional<SetAside> aside_;
  RouteTypes types_;
  bool enabled_ = true;
};

}  // namespace sv

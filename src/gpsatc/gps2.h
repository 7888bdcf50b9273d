#pragma once
// The GPS window "GPS2" as logic: its labels, its two timers, its load and
// unload and the pilot's clicks. In GPS mode (ATCon 0) four lines repeat the
// main window's read-outs every five seconds and the closest station's
// weather scrolls through line 4; in ATC mode (ATCon -1) the window is the
// face of the controller and its Timer1 ticks the ATC engine. The mode is
// fixed at load; a window (ui/) mirrors the labels and forwards the mouse.
#include "gpsatc/gps_labels.h"

#include <QPoint>
#include <array>
#include <functional>
#include <memory>

namespace sv {

struct Context;
class AtcEngine;
class AtcScroll;
class Database;
class Timer;

// Mouse buttons as the window's handlers receive them.
enum GpsButton : int { kGpsLeft = 1, kGpsRight = 2, kGpsMiddle = 4 };

inline constexpr int kChecklistItems = 151;
inline constexpr auto kContactTower = "Contact Tower When Ready";

class Gps2 : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimer1Ms = 5000;
  static constexpr int kWeatherDelayMs = 10000;  // GPS mode: the weather starts scrolling after the load

  Gps2(Context& ctx, AtcEngine& engine, AtcScroll& scroll);
  ~Gps2() override;

  GpsLabels& labels() { return labels_; }
  const GpsLabels& labels() const { return labels_; }
  Timer& Timer1() { return *timer1_; }
  Timer& Timer3() { return *timer3_; }
  bool atc_mode() const { return atc_mode_; }
  bool loaded() const { return loaded_; }

  // Where the window stands, twips in its parent's coordinates; the window
  // keeps this up to date as it moves.
  QPoint position;

  void Form_Load();
  // Unload: stores the position, writes the settings, lets the host go.
  void Form_Unload();

  void Timer1_Timer();
  void Timer3_Timer();
  void Label4_Change();
  // The weather sentence takes line 4's place and scrolls in from the right.
  void show_weather_line(int scroll_ms);

  // The pilot's clicks (button codes above). A click follows a left release.
  void Background_MouseUp();            // window, menu panel, edge strips
  void Image1_MouseUp();
  void Picture1_MouseUp(int button);    // title strip: the menu
  void Label1_MouseDown(int button);
  void Label1_MouseUp(int button);
  void Label2_MouseUp();
  void Label3_MouseUp();
  void Label4_MouseUp(int button);
  void Label5_MouseUp();
  void menu_MouseDown(GpsLabels::Id id);
  void menu_MouseUp(GpsLabels::Id id);
  void menu_Click(GpsLabels::Id id);
  void checklist_MouseUp(GpsLabels::Id id, int button);

  // Checklists: the items of "check.txt" (at most 151 lines) and the one shown.
  std::array<QString, kChecklistItems> ChecklistItems;
  int16_t ChecklistIndex = 0;
  void LoadChecklist();

  // What the window itself does: stand on top of other windows, and give
  // the keyboard back to the simulator (special: SetFocus inside its window).
  std::function<void()> make_topmost = [] {};
  std::function<void(bool special)> refocus_sim = [](bool) {};
  // The window closes (its own "Close GPS"); the owner runs the unload.
  std::function<void()> close = [] {};

 signals:
  // The unload has run: the window goes.
  void unloaded();

 private:
  void load_atc();
  void gps_lines();
  void request(const QString& caption);
  void weather_request();
  void ap_update();
  bool scrolling() const;
  void show_checklist_item();
  void set_checklist_row(bool shown);

  Context& ctx_;
  AtcEngine& engine_;
  AtcScroll& scroll_;
  GpsLabels labels_;
  std::unique_ptr<class Timer> timer1_;
  std::unique_ptr<class Timer> timer3_;
  // The weather database, held while the window is loaded: the closest
  // station changes often in flight, and opening the file costs more than
  // reading the row.
  std::unique_ptr<Database> weather_db_;
  bool atc_mode_ = false;
  bool loaded_ = false;
};

}  // namespace sv

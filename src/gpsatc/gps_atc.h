#pragma once
// The GPS window and the voice ATC put together for the program: the ATC
// engine and the scroller (which outlive the window, as the main window's
// timers and the module's state do) and the GPS window while it is open. It
// fills the hooks through which the main window and the weather reach them.
#include <functional>
#include <memory>
#include <vector>

namespace sv {

struct Context;
class AtcEngine;
class AtcScroll;
class Gps2;
class SimWindowHost;

class GpsAtc {
 public:
  // `host` hands the keyboard back to the simulator's window.
  GpsAtc(Context& ctx, SimWindowHost& host);
  ~GpsAtc();

  AtcEngine& engine() { return *engine_; }
  AtcScroll& scroll() { return *scroll_; }
  // The open window, or null.
  Gps2* window() const { return window_.get(); }

  // Shows the GPS window: its load runs, in the mode ATCon chooses. An open
  // window is closed first.
  Gps2& open();
  // Closes the open window through its unload; nothing when none is open.
  void close();

  // The loaded window shows itself (the program's window binds it).
  std::function<void(Gps2&)> on_open = [](Gps2&) {};
  // Puts the window back on top (set by the owner of the window on screen).
  std::function<void()> make_topmost = [] {};
  void set_host(SimWindowHost& host) { host_ = &host; }
  // The keyboard back to the simulator after a click on the window or an
  // Auto Roger: the edges of the Special GPS (`special`) give it the focus;
  // otherwise AutoAct brings its window to the front or tells it it is active.
  void refocus_sim(bool special);

 private:
  Context& ctx_;
  SimWindowHost* host_;
  std::unique_ptr<AtcScroll> scroll_;
  std::unique_ptr<AtcEngine> engine_;
  std::unique_ptr<Gps2> window_;
  // Windows that have closed; freed at the next opening, since a window
  // closes from inside its own handlers and timers.
  std::vector<std::unique_ptr<Gps2>> closed_;
};

}  // namespace sv

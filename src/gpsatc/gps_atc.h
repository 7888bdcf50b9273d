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

class GpsAtc {
 public:
  explicit GpsAtc(Context& ctx);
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
  // What the window does with the simulator's window (set by the owner of the window host).
  std::function<void()> make_topmost = [] {};
  std::function<void(bool special)> refocus_sim = [](bool) {};

 private:
  Context& ctx_;
  std::unique_ptr<AtcScroll> scroll_;
  std::unique_ptr<AtcEngine> engine_;
  std::unique_ptr<Gps2> window_;
  // Windows that have closed; freed at the next opening, since a window
  // closes from inside its own handlers and timers.
  std::vector<std::unique_ptr<Gps2>> closed_;
};

}  // namespace sv

#pragma once
// What the two EFIS windows inside the simulator's window share: the redraw
// every 2000 ms, the label bar, the one-line text that their weather ticker
// and their picks write, the pick timer (Timer1), "S" (the picked object
// becomes the target, the old target the leg's origin), the heading box that
// drags the window (one to one) and closes it, the focus handed back to the
// simulator window, and the unload that saves the settings and stops every
// timer that could still write into the closed window.
//
// The logic runs without widgets: a window binds an InSimWindow (its place,
// repaint and close), tests and the driver a plain one.
#include "efis/efis_readouts.h"
#include "efis/efis_scene.h"
#include "efis/efis_toolbar.h"
#include "platform/sim_window_host.h"
#include "shared/zaz.h"
#include "wxfetch/ticker_line.h"

#include <QRect>
#include <functional>
#include <memory>
#include <optional>

namespace sv {

struct Context;
class Timer;
class WeatherTickers;

// What the logic asks of its window.
struct InSimWindow {
  std::function<QRect()> rect;                // place and size in pixels, in the parent's coordinates
  std::function<void(const QRect&)> set_rect;
  std::function<void()> refresh;              // the scene, the read-outs, the line or the items changed
  std::function<void()> close;                // the window closes; its close runs Form_Unload
};

// A stored place farther than this (twips) lies off any screen: the window
// starts at the corner instead. Stored sizes are held below it too.
inline constexpr int32_t kFarOffTwips = 30000;
inline int32_t near_edge(const std::optional<int32_t>& twips) {
  const int32_t v = twips.value_or(0);
  return v > kFarOffTwips ? 0 : v;
}

class InSimEfis : public TickerLine {
 public:
  static constexpr int kRedrawMs = 2000;
  static constexpr int kPickMs = 7000;

  ~InSimEfis() override;
  InSimEfis(const InSimEfis&) = delete;
  InSimEfis& operator=(const InSimEfis&) = delete;

  EfisToolbar& toolbar() { return toolbar_; }
  const EfisToolbar& toolbar() const { return toolbar_; }
  const EfisScene& scene() const { return scene_; }
  const EfisReadouts& readouts() const { return readouts_; }
  // Text1: the ticker of the Special EFIS, the top line of the Panel EFIS.
  const QString& line() const { return line_; }
  // The store index of the last pick; 0 before any, after a pick of nothing
  // and after the waypoint store was reloaded.
  int picked() const { return pick_; }
  bool is_open() const { return open_; }
  bool held() const { return dragging_; }
  Timer& redraw_timer() { return *redraw_; }
  Timer& Timer1() { return *timer1_; }

  void redraw_efis();
  void redraw_Timer();
  void Timer1_Timer();
  void Label10_Click();  // "S"
  // A button released over the display, the line or a read-out: the keyboard
  // goes back to the simulator window.
  void focus_back();

  // The heading box, pointer in display units.
  void TxtHdg_MouseDown(bool right_button, double x, double y);
  void TxtHdg_MouseMove(double x, double y);
  void TxtHdg_MouseUp(bool right_button);

  // Right-button release on "C": the current station's ticker.
  virtual void Label7_MouseUp(int item, bool right_button) = 0;
  // A press on the display in display units: the right button picks.
  virtual void Form_MouseDown(bool right_button, double x, double y) = 0;

  // Runs once, from the window's close.
  void Form_Unload();

  // Told of every write of the line, with its text (the driver prints them).
  std::function<void(const QString&)> line_written = [](const QString&) {};

 protected:
  InSimEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, EfisVariant variant, InSimWindow window,
            EfisToolbar::Window toolbar);

  // The load's shared steps: open flags, the redraw timer, zoom, overlays and
  // the label bar, the heading drawn up.
  void load_common(int16_t efis_open, bool topmost);
  void show_ticker_text(const QString& text) override;
  void set_line(const QString& text);
  Ticker ticker() const;
  Timer& ticker_timer();
  // The nearest drawn object to (x, y): kept as the pick; 0 when nothing was drawn.
  int pick_at(double x, double y);
  // Saves the window's place (and size) in the settings.
  virtual void save_place(const QRect& twips) = 0;
  virtual void stop_own_timers() {}
  virtual bool resizing() const { return false; }
  // The Panel EFIS closes on the right press, the Special EFIS on the right release.
  virtual bool closes_on_press() const = 0;
  virtual void after_redraw_tick() {}

  Context& ctx_;
  WeatherTickers& tickers_;
  SimWindowHost& host_;
  InSimWindow window_;
  EfisVariant variant_;
  EfisToolbar toolbar_;
  EfisScene scene_;
  EfisReadouts readouts_;
  QString line_;
  int pick_ = 0;
  QString pick_name_;
  std::unique_ptr<Timer> redraw_, timer1_;

 private:
  InstrumentWindow window_name() const;

  bool open_ = false;
  bool dragging_ = false;
  int grab_x_ = 0, grab_y_ = 0;
  ZazWatch store_reloaded_;
};

}  // namespace sv

#pragma once
// The Special EFIS ("EFIS1"): a fixed 235 x 216 display inside the
// simulator's window under its own face, with a one-line ticker along the
// bottom. The current station's report starts on the ticker 10 seconds after
// the window opens (and after every weather change); a right-click pick shows
// the object's type, name, frequency, distance and bearing for 7 seconds, or
// a weather station's brief for 5. "C" and "P" show at the next redraw tick.
#include "efis/in_sim_efis.h"

namespace sv {

class FixedEfis final : public InSimEfis {
 public:
  static constexpr int kWidth = 235;   // 3525 twips
  static constexpr int kHeight = 216;  // 3240 twips
  static constexpr int kReportDelayMs = 10000;
  static constexpr int kBriefMs = 5000;

  FixedEfis(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, InSimWindow window);
  ~FixedEfis() override;

  // Form_Load: flags, the saved place, zoom 5 with the VOR overlay, the ticker
  // start in 10 seconds and the first drawing.
  void Form_Load();

  void Label7_MouseUp(int item, bool right_button) override;
  void Form_MouseDown(bool right_button, double x, double y) override;
  void Text1_DblClick();
  void Timer2_Timer();
  Timer& Timer2() { return *timer2_; }

 private:
  void save_place(const QRect& twips) override;
  void stop_own_timers() override;
  bool closes_on_press() const override { return false; }

  std::unique_ptr<Timer> timer2_;
};

}  // namespace sv

#pragma once
// Two of the main window's timers that present the GPS window's texts:
// ZAZ.Timer3 speaks (with the voice on) and scrolls the ATC message line, or
// outside career mode the weather line, and at the end of a message shows the
// reply label; ZAZ.Timer5 ("Auto Roger") takes a plain reply away again four
// seconds later and hands the focus back to the simulator; ZAZ.Timer9 speaks
// (with the voice on) and scrolls a checklist line. All do nothing while no
// GPS window is open.
#include <QString>
#include <functional>
#include <memory>

namespace sv {

struct Context;
class GpsLabels;
class LineSpeaker;
class Timer;

class AtcScroll {
 public:
  static constexpr int kScrollMs = 50;        // a message or the weather line, from the window
  static constexpr int kAfterUpdateMs = 100;  // the weather line after new weather
  static constexpr int kAutoRogerMs = 4000;
  static constexpr int kNoticeMs = 1;  // the voice-off box: right after the tick

  explicit AtcScroll(Context& ctx);
  ~AtcScroll();

  // The voice; silent until the speech is set up.
  void set_speaker(LineSpeaker& speaker) { speaker_ = &speaker; }
  LineSpeaker& speaker() { return *speaker_; }

  // The labels of the open GPS window, or null once it has closed.
  void attach(GpsLabels* labels) { gps_ = labels; }
  GpsLabels* labels() const { return gps_; }

  Timer& Timer3() { return *timer3_; }
  Timer& Timer5() { return *timer5_; }
  Timer& Timer9() { return *timer9_; }
  // Arms ZAZ.Timer3 (a message, a repeat or the weather line is ready).
  void start(int ms);
  bool running() const;
  // True while a message or a checklist line holds the message line.
  bool line_busy() const;

  // One tick of each timer.
  void Timer3_Timer();
  void Timer5_Timer();
  void Timer9_Timer();

  // Gives the focus back to the simulator as Auto Roger does.
  std::function<void()> focus_back = [] {};
  // Called when a message or repeat starts to scroll and when a reply label shows (the driver's log).
  std::function<void()> on_start = [] {};
  std::function<void()> on_reply_shown = [] {};

 private:
  void scroll_message(int step);
  void end_message();
  void scroll_weather(int step);
  // Speaks line 1 with the character, then goes on with `then` (unless the window has gone).
  void speak_line(const char* character, std::function<void()> then);
  void scroll_checklist(int step);

  Context& ctx_;
  LineSpeaker* speaker_;
  GpsLabels* gps_ = nullptr;
  std::unique_ptr<Timer> timer3_;
  std::unique_ptr<Timer> timer5_;
  std::unique_ptr<Timer> timer9_;
  // The voice-off notice, shown once the tick that found it is over, so the
  // line scrolls on under the box.
  std::unique_ptr<Timer> notice_;
  QString notice_text_;
  bool speaking_ = false;  // a line is being spoken: the scroll waits
};

}  // namespace sv

#pragma once
// The sender side of the panel gauge feed, run while "GPS Gauge On" is set:
// every 400 ms the course and altitude deviations and the gauge's click
// requests (Timer10), every 5000 ms the four text lines (Timer11), and every
// 50 ms while a weather sentence scrolls on line 4, the next window of it
// (Timer12). Everything goes through a FeedPort into the shared area.
#include "shared/clock.h"

#include <QString>
#include <memory>

namespace sv {

class Database;
class FeedPort;
struct Context;

class GaugeFeed {
 public:
  static constexpr int kDeviationMs = 400;
  static constexpr int kLinesMs = 5000;
  static constexpr int kMarqueeMs = 50;
  static constexpr uint32_t kGreen = 0x0000FF00;  // 0x00BBGGRR
  static constexpr uint32_t kRed = 0x000000FF;
  static constexpr int kMarqueeWidth = 32;        // characters line 4 shows at a time

  GaugeFeed(Context& ctx, FeedPort& feed);
  ~GaugeFeed();
  GaugeFeed(const GaugeFeed&) = delete;
  GaugeFeed& operator=(const GaugeFeed&) = delete;

  // Fills the hooks the main window's buttons and report box call.
  void install_hooks();

  // The hidden start button: the GPS button presses it while "GPS Gauge On" is set.
  void Command33_Click();
  // Starts the feed library's area; false (after telling the user) when it could not be made.
  bool StartGaugeFeed();
  // Stops the timers and ends the feed's area: the gauge shows that no feed runs.
  void stop();
  bool running() const { return Timer10_->enabled(); }

  void Timer10_Timer();
  void Timer11_Timer();
  void Timer12_Timer();

  // The gauge's clicks: line 1 steps through the route, line 4 asks for the
  // weather. False when the weather could not be read (the tick then ends).
  bool PollGaugeRequests();
  void SendGaugeLines();
  // The closest station's weather sentence into WxReportText and, after the
  // call sign, into the marquee. False when the database cannot be read.
  bool BuildGaugeReport();

  const QString& GaugeMarquee() const { return GaugeMarquee_; }
  Timer& Timer10() { return *Timer10_; }
  Timer& Timer11() { return *Timer11_; }
  Timer& Timer12() { return *Timer12_; }

 private:
  void send_line(int line, const QString& text, uint32_t colour);
  // Both timers have stopped themselves (the gauge setting was left): the feed ends.
  void end_when_stopped();
  bool gauge_mode() const;
  // The weather database, held open while the feed runs: a click on line 4
  // then costs a lookup, not the opening of the file.
  Database* weather_db();

  Context& ctx_;
  FeedPort& feed_;
  std::unique_ptr<Timer> Timer10_, Timer11_, Timer12_;
  QString GaugeMarquee_;
  std::unique_ptr<Database> weather_db_;
};

}  // namespace sv

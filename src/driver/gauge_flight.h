#pragma once
// svdrive fly --gauge: the flight feeds the panel gauge through the feed
// library, as the GPS button does with "GPS Gauge On", and prints what goes
// to the gauge: each line sent, each click answered and, every 5 s, the
// course, altitude and colour slots.
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>

namespace sv {

class GaugeFeed;
class Program;

class GaugeFlight {
 public:
  // Simulated milliseconds a flight with the gauge advances at a time: the
  // marquee's pace, so a panel in another process sees every step.
  static constexpr int kStepMs = 50;

  // Sets "GPS Gauge On" for the run (not saved) and takes over the feed's hooks.
  GaugeFlight(Program& program, QTextStream& out, std::function<QString()> elapsed);
  ~GaugeFlight();
  GaugeFlight(const GaugeFlight&) = delete;
  GaugeFlight& operator=(const GaugeFlight&) = delete;

  // Starts the feed as the GPS button does; false when its area could not be made.
  bool start();
  // After each step: the slots, every 5 s.
  void after_step();

 private:
  class LoggingFeed;

  Program& program_;
  QTextStream& out_;
  std::function<QString()> elapsed_;
  std::unique_ptr<LoggingFeed> port_;
  std::unique_ptr<GaugeFeed> feed_;
  qint64 next_slots_ms_ = 0;
};

}  // namespace sv

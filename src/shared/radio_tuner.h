#pragma once
// The one radio tuner, used by the automatic tuning of the active point and by
// the N1, N2 and ADF buttons of the displays. A NAV radio gets its course
// first and its frequency 1000 ms later (a timer step, the window never
// waits); the ADF gets its frequency at once.
#include <QString>
#include <memory>

namespace sv {

class Clock;
class SimLink;
class Timer;

class RadioTuner {
 public:
  static constexpr int kCourseWaitMs = 1000;

  RadioTuner(Clock& clock, SimLink& sim);
  ~RadioTuner();

  // The code the link takes: the four lowest decimal digits of NAV (radio 1
  // or 2) (f - 100) x 100 or ADF (3) f itself, rounded half to even, packed
  // as hexadecimal digits (113.40 gives 0x1340, 379 kHz 0x0379).
  static int bcd_code(double frequency, int radio);
  // The frequency a code tunes, as a pilot reads it: NAV (radio 1 or 2) in
  // MHz with two decimals ("114.10"), ADF (3) in kHz ("379").
  static QString frequency_text(int code, int radio);

  // Radio 1 NAV1, 2 NAV2, 3 ADF; any other radio is not tuned. A NAV radio
  // tuned again within the wait gets only the newer frequency.
  void tune(double frequency, int radio, double course);

 private:
  SimLink& sim_;
  std::unique_ptr<Timer> wait_[2];  // NAV1, NAV2
};

}  // namespace sv

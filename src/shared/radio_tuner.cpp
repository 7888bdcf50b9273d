/*
 * Turns a frequency into the packed-decimal code the simulator link takes and sends it. An ADF
 * code goes out at once; a NAV radio first gets its course, then its code from its own timer's
 * timeout. Each NAV radio owns one timer, so a new tune assigns a new handler to the same timer.
 */
#include "shared/radio_tuner.h"

#include "shared/clock.h"
#include "shared/num.h"
#include "shared/sim_link.h"

#include <cstdlib>

namespace sv {

RadioTuner::RadioTuner(Clock& clock, SimLink& sim) : sim_(sim) {
  for (auto& t : wait_) {
    t = clock.make_timer();
    // Timers begin stopped, so no handler runs before the first tune.
    t->stop();
  }
}

RadioTuner::~RadioTuner() = default;

int RadioTuner::bcd_code(double frequency, int radio) {
  const double value = radio == 3 ? frequency : (frequency - 100.0) * 100.0;
  // In 64 bits, so the lowest whole number (a garbage frequency saturates there) has a magnitude too.
  int n = static_cast<int>(std::abs(int64_t{num::cint(value)}) % 10000);
  int code = 0;
  for (int shift = 0; shift < 16; shift += 4, n /= 10) code |= (n % 10) << shift;
  return code;
}

QString RadioTuner::frequency_text(int code, int radio) {
  int n = 0;
  // Reads the four digits back, highest first: 0x1340 gives 1340, so a NAV radio shows 100 +
  // 13.40, "113.40".
  for (int shift = 12; shift >= 0; shift -= 4) n = n * 10 + ((code >> shift) & 0xF);
  return radio == 3 ? QString::number(n) : QString::number(100.0 + n / 100.0, 'f', 2);
}

void RadioTuner::tune(double frequency, int radio, double course) {
  const int code = bcd_code(frequency, radio);
  if (radio == 3) {
    sim_.upd_adf(code);
    return;
  }
  if (radio != 1 && radio != 2) return;
  if (radio == 1) sim_.upd_Nav1OBS(course);
  else sim_.upd_Nav2OBS(course);
  Timer& wait = *wait_[radio - 1];
  wait.on_timeout = [this, &wait, radio, code] {
    wait.stop();
    if (radio == 1) sim_.upd_nav1(code);
    else sim_.upd_nav2(code);
  };
  wait.start(kCourseWaitMs);
}

}  // namespace sv

#pragma once
// Automatic radio tuning: a change of the active waypoint (FWAYP) looks its
// frequency up into the frequency label (Label28); a change of the label arms
// Timer7, which 6000 ms after the last change tunes NAV1 or NAV2 (course
// selector first, the frequency 1000 ms later) or the ADF.
#include "shared/clock.h"

#include <QMetaObject>
#include <QObject>
#include <memory>

namespace sv {

struct Context;

class AutoRadio : public QObject {
  Q_OBJECT
 public:
  explicit AutoRadio(Context& ctx);
  ~AutoRadio() override;

  // The radio's BCD code: NAV (radio 1 or 2) (f - 100) x 100, ADF (3) f
  // itself, rounded half to even, the four lowest decimal digits as nibbles.
  static int bcd_code(double frequency, int radio);

  void tune_radio(double frequency, int radio, int course);

 private:
  void FWAYP_Change();
  void Label28_Change();
  void Timer7_Timer();

  Context& ctx_;
  std::unique_ptr<Timer> timer7_;
  std::unique_ptr<Timer> course_wait_;  // the 1000 ms between course selector and frequency
  QMetaObject::Connection watch_;
};

}  // namespace sv

#pragma once
// Automatic radio tuning: a change of the active waypoint (FWAYP) looks its
// frequency up into the frequency label (Label28); a change of the label arms
// Timer7, which 6000 ms after the last change tunes NAV1 or NAV2 or the ADF
// through the program's radio tuner (Hooks::tune_radio).
#include "shared/clock.h"
#include "shared/zaz.h"

#include <QObject>
#include <memory>

namespace sv {

struct Context;

class AutoRadio : public QObject {
  Q_OBJECT
 public:
  explicit AutoRadio(Context& ctx);

 private:
  void FWAYP_Change();
  void Label28_Change();
  void Timer7_Timer();

  Context& ctx_;
  std::unique_ptr<Timer> timer7_;
  ZazWatch watch_;
};

}  // namespace sv

#include "mainwin/auto_radio.h"

#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

AutoRadio::AutoRadio(Context& ctx)
    : ctx_(ctx), timer7_(ctx.clock.make_timer()), watch_(ctx.zaz, [this](Zaz::Field f) {
        if (f == Zaz::FWAYP) FWAYP_Change();
        else if (f == Zaz::Label28) Label28_Change();
      }) {
  timer7_->stop();
  timer7_->on_timeout = [this] { Timer7_Timer(); };
}

void AutoRadio::FWAYP_Change() {
  Zaz& zaz = ctx_.zaz;
  const QString active = zaz.text(Zaz::FWAYP);
  const WaypointStore& store = ctx_.state.waypoints;
  int found = 0;
  for (int i = 1; i <= store.WaypCount; ++i)
    if (store.WaypText[i][1] == active) found = i;
  if (found) zaz.set_text(Zaz::Label28, store.WaypText[found][2]);
  // The found point of the last search gives its frequency only when it is
  // the active point; any other search result leaves the label alone.
  const auto& row = ctx_.state.wps.current;
  if (row && row->Name == active && row->Frequency && *row->Frequency != 0)
    zaz.set_text(Zaz::Label28, num::str(*row->Frequency));
  if (zaz.text(Zaz::Label28).startsWith(QLatin1String("00"))) zaz.set_text(Zaz::Label28, QString());
}

void AutoRadio::Label28_Change() {
  if (ctx_.zaz.text(Zaz::Label28).startsWith(u'0')) {
    ctx_.zaz.set_text(Zaz::Label28, QString());  // this change arms the timer in turn
    return;
  }
  timer7_->start(6000);
}

void AutoRadio::Timer7_Timer() {
  timer7_->stop();
  const Zaz& zaz = ctx_.zaz;
  const QString freq_text = zaz.text(Zaz::Label28);
  const QString hdg_text = zaz.text(Zaz::Hdg);
  if (ctx_.state.parms.AutoF != 1 || hdg_text.isEmpty() || freq_text.isEmpty()) return;
  // A label or heading that is not a number is not tuned.
  const auto frequency = num::parse(freq_text);
  const auto heading = num::parse(hdg_text);
  if (!frequency || !heading) return;
  const int course = num::cint(*heading);
  if (freq_text.startsWith(u'1')) {
    const int nav = ctx_.state.parms.Use_Nav;
    if (nav == 1 || nav == 2) ctx_.hooks.tune_radio(*frequency, nav, course);
  } else {
    ctx_.hooks.tune_radio(*frequency, 3, course);
  }
}

}  // namespace sv

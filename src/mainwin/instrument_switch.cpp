/*
 * Opens, closes and attaches the instrument windows for the main window's buttons. Most commands
 * first reset far-off saved positions in Parms, then check the shared WindowFlags (SimWnd,
 * GpsOpen, Attached, PlannerOpen) and Label14, which names the instrument in use ("map" or
 * "efis"). Hooks then shows or unloads the windows, and SimWindowHost embeds, releases, raises or
 * focuses them. Timer2 and Timer4 fire once per start, because each handler stops its own timer
 * when done.
 */
#include "mainwin/instrument_switch.h"

#include "mainwin/picture_actions.h"
#include "mainwin/switch_toggles.h"
#include "platform/message_box.h"
#include "platform/sim_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

namespace {

// Window states handed to Hooks: 1 minimises the main window and 0 restores it.
constexpr int kMinimised = 1;
constexpr int kNormal = 0;
// A saved position above this counts as off-screen and is reset to 0; 30000 itself is kept.
constexpr int32_t kFarOff = 30000;

// An unset optional position stays unset; only a present value above kFarOff is reset.
void fix(std::optional<int32_t>& pos) {
  if (pos && *pos > kFarOff) pos = 0;
}
void fix(int32_t& pos) {
  if (pos > kFarOff) pos = 0;
}

// Compares the numeric value of the text with 1, not the text itself.
bool is_one(const QString& text) { return num::val(text) == 1; }

void notice(Context& ctx, const char* text) {
  ctx.box.show(QLatin1String(text), QStringLiteral("Notice!"), Buttons::Ok, {Icon::Exclamation});
}

}  // namespace

void fix_positions(Parms& parms) {
  fix(parms.ETOP);
  fix(parms.ELFT);
  fix(parms.MTOP);
  fix(parms.MLFT);
  fix(parms.GTOP);
  fix(parms.GLFT);
}

// Both timers are stopped at once, so each fires only after a caller starts it through Timer2() or
// Timer4().
InstrumentSwitch::InstrumentSwitch(Context& ctx, SimWindowHost& host)
    : ctx_(ctx), host_(&host), timer2_(ctx.clock.make_timer()), timer4_(ctx.clock.make_timer()) {
  timer2_->stop();
  timer2_->on_timeout = [this] { Timer2_Timer(); };
  timer4_->stop();
  timer4_->on_timeout = [this] { Timer4_Timer(); };
}

InstrumentSwitch::~InstrumentSwitch() = default;

void InstrumentSwitch::Command4_Click() {
  Hooks& hooks = ctx_.hooks;
  // While the gauge feed timer runs, the floating EFIS is refused and nothing changes, not even
  // the saved positions.
  if (hooks.Timer10_enabled()) {
    ctx_.box.show(QLatin1String(kGaugeFeedRuns), QLatin1String(kAppTitle), Buttons::Ok);
    return;
  }
  fix_positions(ctx_.state.parms);
  // An open planner map is unloaded first; the hourglass is shown only while the EFIS is being
  // shown.
  if (is_one(ctx_.state.windows.PlannerOpen)) hooks.unload_Map1();
  hooks.hourglass(true);
  hooks.show_EFIS();
  hooks.hourglass(false);
}

void InstrumentSwitch::Command29_Click() { open_inside(1); }
void InstrumentSwitch::Command31_Click() { open_inside(2); }

// The Special (1) or Panel (2) EFIS, placed inside the simulator window.
void InstrumentSwitch::open_inside(int kind) {
  Hooks& hooks = ctx_.hooks;
  WindowFlags& flags = ctx_.state.windows;
  fix_positions(ctx_.state.parms);
  // The positions are fixed even when the waypoint-store check ends the command.
  if (!waypoint_store_check(ctx_)) return;
  hooks.set_main_window_state(kMinimised);
  // A map in use is unloaded and Label14 is switched to "efis" before the new EFIS shows.
  if (ctx_.zaz.text(Zaz::Label14) == u"map") hooks.unload_Map();
  ctx_.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
  if (kind == 1) hooks.show_EFIS1();
  else hooks.show_EFIS2();
  // The simulator window is looked up only after the EFIS is shown. It is kept in SimWnd for later
  // commands such as Timer2.
  flags.SimWnd = host_->find();
  host_->embed(kind == 1 ? InstrumentWindow::EFIS1 : InstrumentWindow::EFIS2, flags.SimWnd);
  hooks.hide_Blank1();
  hooks.set_main_window_state(kMinimised);
  host_->focus(flags.SimWnd);
}

void InstrumentSwitch::Command6_Click() {
  Hooks& hooks = ctx_.hooks;
  fix_positions(ctx_.state.parms);
  if (ctx_.state.windows.PanelEfisOpen == 1) hooks.unload_EFIS1();
  hooks.hourglass(true);
  hooks.show_Map();
  hooks.hourglass(false);
}

// The raw answer is kept in MsgAnswer even on No. Yes ends ATC, stops Timer3 and unloads Blank1
// when Spec_GPS is "1", otherwise GPS2.
void InstrumentSwitch::ask_close_gps() {
  const int answer =
      ctx_.box.show(QLatin1String(kCloseGpsQuestion), QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::Question});
  ctx_.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return;
  ctx_.state.windows.AtcActive = 0;
  ctx_.hooks.stop_Timer3();
  if (ctx_.state.parms.Spec_GPS == u"1") ctx_.hooks.unload_Blank1();
  else ctx_.hooks.unload_GPS2();
}

void InstrumentSwitch::career_flight() {
  // A career flight needs at least two rows in the waypoint list; with fewer, only a notice
  // appears.
  if (ctx_.zaz.WaypLst().size() < 2) {
    notice(ctx_, kPlanTooSmall);
    return;
  }
  ctx_.hooks.show_ATC_Set();
  set_auto_switch(ctx_.zaz, true);
  ctx_.hooks.set_main_window_state(kMinimised);
}

// The GPS window needs the simulator; a career flight goes its own way; then
// the waypoint store must be loaded. False when the command ends here.
bool InstrumentSwitch::gps_may_open() {
  if (ctx_.state.windows.SimWnd == 0) {
    notice(ctx_, kSimNotDetected);
    return false;
  }
  // ATCon -1 turns the command into a career flight instead of the GPS; the caller stops either
  // way.
  if (ctx_.state.parms.ATCon == -1) {
    career_flight();
    return false;
  }
  return waypoint_store_check(ctx_);
}

void InstrumentSwitch::Command28_Click() {
  Hooks& hooks = ctx_.hooks;
  WindowFlags& flags = ctx_.state.windows;
  const Parms& parms = ctx_.state.parms;
  fix_positions(ctx_.state.parms);
  flags.SimWnd = host_->find();
  // The active waypoint in FWAYP is checked only after the positions are fixed and SimWnd is
  // refreshed, and before any other check.
  if (ctx_.zaz.text(Zaz::FWAYP).isEmpty()) {
    ctx_.box.show(QLatin1String(kNoActiveWaypoint), QLatin1String(kAppTitle), Buttons::Ok, {Icon::Exclamation});
    return;
  }
  // Spec_GPS is compared by number here but by the texts "0" and "1" below. A value of 2 hands
  // over to Command33 without looking at GpsOpen.
  if (num::val(parms.Spec_GPS) == 2) {
    hooks.Command33();
    return;
  }
  // A press while the GPS is open offers to close it instead of opening it again.
  if (flags.GpsOpen == 1) {
    ask_close_gps();
    return;
  }
  if (is_one(flags.PlannerOpen)) hooks.unload_Map1();
  if (!gps_may_open()) return;
  // Spec_GPS "0" leaves GPS2 as a free topmost window released from the simulator. Any other value
  // embeds it in the simulator window and then focuses that window.
  if (parms.Spec_GPS == u"0") {
    flags.GpsOpen = 1;
    hooks.show_GPS2();
    hooks.set_main_window_state(kMinimised);
    host_->release(InstrumentWindow::GPS2);
    hooks.hide_Blank1();
    host_->set_topmost(InstrumentWindow::GPS2, true);
  } else {
    hooks.show_GPS2();
    host_->embed(InstrumentWindow::GPS2, flags.SimWnd);
    hooks.hide_Blank1();
    hooks.set_main_window_state(kMinimised);
    flags.GpsOpen = 1;
    host_->focus(flags.SimWnd);
  }
}

void InstrumentSwitch::Image1_Click() {
  Hooks& hooks = ctx_.hooks;
  WindowFlags& flags = ctx_.state.windows;
  const Parms& parms = ctx_.state.parms;
  // The jet acts only while Label18 shows the start caption.
  if (ctx_.zaz.text(Zaz::Label18) != QLatin1String(kJetCaption)) return;
  flags.SimWnd = host_->find();
  if (flags.GpsOpen == 1) {
    ask_close_gps();
    return;
  }
  if (!gps_may_open()) return;
  // Unlike Command28, the planner map is not checked here; with Spec_GPS "1" the floating EFIS and
  // the map are unloaded instead.
  if (parms.Spec_GPS == u"1") {
    hooks.unload_EFIS();
    hooks.unload_Map();
  }
  // Spec_GPS "0" shows GPS2 as its own window and stops here; otherwise GPS2 is embedded before it
  // is shown.
  if (parms.Spec_GPS == u"0") {
    hooks.show_GPS2();
    hooks.set_main_window_state(kMinimised);
    return;
  }
  host_->embed(InstrumentWindow::GPS2, flags.SimWnd);
  hooks.hide_Blank1();
  hooks.set_main_window_state(kMinimised);
  hooks.show_GPS2();
  host_->focus(flags.SimWnd);
}

void InstrumentSwitch::open_efis() {
  ctx_.hooks.set_main_window_state(kMinimised);
  ctx_.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
  // Spec_Efis 0 opens the floating EFIS, 1 the Special and 2 the Panel EFIS. For any other value
  // nothing opens, but the main window is still minimised and Label14 still set.
  switch (ctx_.state.parms.Spec_Efis) {
    case 0: Command4_Click(); break;
    case 1: Command29_Click(); break;
    case 2: Command31_Click(); break;
    default: break;
  }
}

void InstrumentSwitch::toggle_attach() {
  WindowFlags& flags = ctx_.state.windows;
  flags.SimWnd = host_->find();
  const bool map = ctx_.zaz.text(Zaz::Label14) == u"map";
  // The floating EFIS only: the Special and Panel EFIS live inside the simulator window already.
  if (!map && flags.EfisOpen != 1) return;
  const InstrumentWindow w = map ? InstrumentWindow::Map : InstrumentWindow::EFIS;
  const auto& light_T = map ? ctx_.hooks.map_T_lit : ctx_.hooks.efis_T_lit;
  // Attached flips between 0 and 1, and any other value leaves the window alone. An attached
  // window drops topmost and turns its T light off; a released one goes topmost and lights it.
  // TopmostState is set true either way.
  if (flags.Attached == 0) {
    host_->embed(w, flags.SimWnd);
    flags.Attached = 1;
    host_->set_topmost(w, false);
    flags.TopmostState = true;
    light_T(false);
  } else if (flags.Attached == 1) {
    host_->release(w);
    flags.Attached = 0;
    host_->set_topmost(w, true);
    flags.TopmostState = true;
    light_T(true);
  }
}

void InstrumentSwitch::Timer2_Timer() {
  WindowFlags& flags = ctx_.state.windows;
  // SimWnd is looked up only when not yet known. The focus is then handed back according to
  // AutoAct.
  if (flags.SimWnd == 0) flags.SimWnd = host_->find();
  return_focus(*host_, flags.SimWnd, ctx_.state.parms.AutoAct);
  timer2_->stop();
}

void InstrumentSwitch::Timer4_Timer() {
  Hooks& hooks = ctx_.hooks;
  const QString& in_use = ctx_.zaz.text(Zaz::Label14);
  // Only for the map or EFIS in use: a minimised main window is restored, raised and its M light
  // lit, while a normal one is minimised with the light off. Other states are left alone.
  if (in_use == u"map" || in_use == u"efis") {
    const auto& light_M = in_use == u"map" ? hooks.map_M_lit : hooks.efis_M_lit;
    const int state = hooks.main_window_state();
    if (state == kMinimised) {
      hooks.set_main_window_state(kNormal);
      hooks.main_to_front();
      light_M(true);
    } else if (state == kNormal) {
      light_M(false);
      hooks.set_main_window_state(kMinimised);
    }
  }
  // An open GPS always brings the main window back, even right after the branch above minimised
  // it.
  if (ctx_.state.windows.GpsOpen == 1) {
    hooks.set_main_window_state(kNormal);
    hooks.main_to_front();
  }
  timer4_->stop();
}

}  // namespace sv

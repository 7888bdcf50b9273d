// svdrive switch: the main window's instrument commands step by step on the
// recording window host, printing each window call, message and flag.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/instrument_switch.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "platform/sim_window_host.h"

namespace sv {

namespace {

// The windows not built headless announce themselves; the floating EFIS and
// the map keep their open flags as their loads would.
void announce_windows(Context& ctx, QTextStream& out, int& main_state) {
  // Every hook set here captures out, ctx or main_state by reference, so these have to outlive the
  // steps run with them.
  Hooks& h = ctx.hooks;
  const auto says = [&out](const char* what) { return [&out, what] { out << what << '\n'; }; };
  // Showing the floating EFIS marks it open and detached, as its load would.
  h.show_EFIS = [&ctx, &out] {
    out << "show EFIS\n";
    ctx.state.windows.EfisOpen = 1;
    ctx.state.windows.Attached = 0;
  };
  h.unload_EFIS = says("unload EFIS");
  h.show_EFIS1 = says("show EFIS1");
  h.unload_EFIS1 = says("unload EFIS1");
  h.show_EFIS2 = says("show EFIS2");
  // Showing the map puts "map" into Label14 and clears Attached.
  h.show_Map = [&ctx, &out] {
    out << "show Map\n";
    ctx.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
    ctx.state.windows.Attached = 0;
  };
  h.unload_Map = says("unload Map");
  h.unload_Map1 = says("unload Map1");
  h.show_GPS2 = says("show GPS2");
  h.unload_GPS2 = says("unload GPS2");
  h.show_ATC_Set = says("show ATC_Set");
  h.Command33 = says("start gauge feed");
  h.stop_Timer3 = says("stop Timer3");
  h.hide_Blank1 = says("hide Blank1");
  h.unload_Blank1 = says("unload Blank1");
  h.main_to_front = says("main window to front");
  // The main window state lives in the caller's main_state; setting it to 1 prints "minimised" and
  // any other value prints "restored".
  h.main_window_state = [&main_state] { return main_state; };
  h.set_main_window_state = [&out, &main_state](int s) {
    main_state = s;
    out << (s == 1 ? "main window minimised\n" : "main window restored\n");
  };
  // Builds a callback that prints the menu item's name as lit or unlit.
  const auto item = [&out](const char* name) {
    return [&out, name](bool on) { out << name << (on ? " lit\n" : " unlit\n"); };
  };
  h.efis_T_lit = item("EFIS T");
  h.efis_M_lit = item("EFIS M");
  h.map_T_lit = item("Map T");
  h.map_M_lit = item("Map M");
}

void print_flags(QTextStream& out, const Context& ctx) {
  const WindowFlags& f = ctx.state.windows;
  out << "flags EfisOpen=" << f.EfisOpen << " Attached=" << f.Attached << " SimWnd=" << f.SimWnd
      << " GpsOpen=" << f.GpsOpen << " OnTop=" << (f.TopmostState ? "True" : "False")
      << " Label14=" << ctx.zaz.text(Zaz::Label14) << '\n';
}

}  // namespace

int drive_switch(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  QTextStream& out = d.out;
  if (args.positional.isEmpty())
    return wrong_command_line(
        d, "svdrive switch: STEP... is required (efis, efis1, efis2, map, gps, attach, timer2, timer4)");
  ctx.state.parms = read_parms(ctx.folder);
  // The program takes over ownership of the host, and calls stays a reference to it for as long as
  // the program keeps it.
  auto host = std::make_unique<RecordingWindowHost>();
  RecordingWindowHost& calls = *host;
  calls.sim_running = args.has(QStringLiteral("sim"));
  // Every call on the window host is printed, prefixed "host".
  calls.on_call = [&out](const QString& call) { out << "host " << call << '\n'; };
  d.program.set_window_host(std::move(host));
  int main_state = 0;
  announce_windows(ctx, out, main_state);
  // The store counts as loaded: these steps place windows, they do not fill them.
  ctx.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
  // --active sets the active waypoint text before any step runs.
  if (args.has(QStringLiteral("active"))) ctx.zaz.set_text(Zaz::FWAYP, args.text(QStringLiteral("active")));

  InstrumentSwitch& sw = d.program.instruments();
  for (const QString& step : args.positional) {
    // Each step is echoed, run, and then followed by the window flags.
    out << "> " << step << '\n';
    if (step == u"efis") sw.Command4_Click();
    else if (step == u"efis1") sw.Command29_Click();
    else if (step == u"efis2") sw.Command31_Click();
    else if (step == u"map") sw.Command6_Click();
    else if (step == u"gps") sw.Command28_Click();
    else if (step == u"attach") sw.toggle_attach();
    else if (step == u"timer2" || step == u"timer4") {
      // Timer2 is started at 400 ms and Timer4 at 500 ms, and the clock is advanced by that same
      // interval, so each started timer reaches its interval once.
      Timer& t = step == u"timer2" ? sw.Timer2() : sw.Timer4();
      const int ms = step == u"timer2" ? 400 : 500;
      t.start(ms);
      d.clock.advance(ms);
    } else {
      // An unknown step returns 2, but the steps before it have already run and printed.
      out << "svdrive switch: unknown step " << step << '\n';
      return 2;
    }
    print_flags(out, ctx);
  }
  return 0;
}

}  // namespace sv

#pragma once
// A GPS window open in ATC mode on a test context: the main window's
// read-outs of an aircraft between Atlanta and Chicago, the recording link,
// simulated time. Ticks are run by hand (the window's Timer1 stands still);
// messages are caught as they start to scroll.
#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "platform/sim_window_host.h"
#include "shared/clock.h"
#include "test_context.h"

namespace sv::test {

struct AtcFixture {
  TestContext t;
  RecordingWindowHost host;  // where the focus goes back to the simulator
  GpsAtc gps{t.ctx, host};
  QStringList messages;  // each message as it starts to scroll, after the 73 blanks
  int pilot_windows = 0;

  // A route of `points` names after the active one; the last is Chicago O'Hare.
  explicit AtcFixture(int points = 3, const QString& uom = QStringLiteral("U")) {
    t.state.parms.ATCon = -1;
    t.state.parms.UOM = uom;
    t.hooks.show_Pilot_flight = [this] { ++pilot_windows; };
    QStringList names, alts, spds;
    for (int i = 0; i < points; ++i) {
      const bool last = i == points - 1;
      names << (last ? QStringLiteral("KORD") : QStringLiteral("P%1").arg(i));
      alts << QStringLiteral("5000");
      spds << QStringLiteral("250");
      t.state.route.RouteLat[i] = last ? 41.9786 : 35.0 + i;
      t.state.route.RouteLon[i] = last ? -87.9047 : -85.0;
    }
    t.state.route.RouteCount = points;
    t.zaz.set_lists(names, alts, spds);
    readouts("33.6367", "-84.4281", "10");
    t.zaz.set_text(Zaz::FWAYP, QStringLiteral("GQO"));
    t.zaz.set_text(Zaz::Hdg, QStringLiteral("300"));
    t.zaz.set_text(Zaz::TAS, QStringLiteral("0"));
    t.zaz.set_text(Zaz::AltHold, QStringLiteral("5000"));
    t.zaz.set_text(Zaz::SpdHold, QStringLiteral("250"));
    gps.scroll().on_start = [this] { messages << window().labels().caption(GpsLabels::Label1).mid(kScrollLead); };
    gps.open();
    window().Timer1().stop();
  }

  Gps2& window() { return *gps.window(); }
  GpsLabels& labels() { return window().labels(); }
  AtcDialogue& atc() { return t.state.atc; }

  void readouts(const char* lat, const char* lon, const char* dist) {
    t.zaz.set_text(Zaz::Text1, QLatin1String(lat));
    t.zaz.set_text(Zaz::Text2, QLatin1String(lon));
    t.zaz.set_text(Zaz::Dist, QLatin1String(dist));
  }
  // The aircraft as the link reads it: magnetic heading (no variation), feet, knots.
  void aircraft(double heading, double alt, double tas) {
    t.sim.hdg = heading;
    t.sim.alt = alt;
    t.sim.tas = tas;
  }

  void tick() { window().Timer1_Timer(); }
  // Lets the message line scroll to its end.
  void scroll_out() {
    for (int i = 0; i < 2000 && gps.scroll().running(); ++i) t.clock.advance(AtcScroll::kScrollMs);
  }
  // A tick, its message scrolled through, and the pilot's click on the reply.
  void tick_and_answer() {
    tick();
    scroll_out();
    if (labels().visible(GpsLabels::Label3)) window().Label3_MouseUp();
  }
  // The dialogue started (the first click), taxi and departure given, in state 2 on the way.
  void depart() {
    window().Label3_MouseUp();
    tick_and_answer();  // taxi
    tick_and_answer();  // departure clearance
  }
  QString last() const { return messages.isEmpty() ? QString() : messages.last(); }
};

}  // namespace sv::test

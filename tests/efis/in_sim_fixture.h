#pragma once
// An EFIS window inside the simulator, run headless on the manual clock: the
// aircraft at 47 N 8 E heading north, a VOR 60 nm ahead, a weather station
// KSEA with a one-layer report and one (KXXX) without a row, the tickers of
// the program and a recording window host. Every write of the window's line
// is logged with its time.
#include "../wxfetch/report_fixture.h"
#include "platform/sim_window_host.h"
#include "shared/clock.h"
#include "test_context.h"
#include "wxfetch/weather_tickers.h"

#include <QStringList>
#include <memory>

namespace sv::test {

template <typename Efis>
struct InSimFixture {
  TestContext t;
  WeatherTickers tickers{t.ctx};
  RecordingWindowHost host;
  QRect rect;
  int closes = 0;
  int blank1_armed = 0;
  QStringList writes;
  std::unique_ptr<Efis> efis;
  int vor = 0, station = 0, rowless = 0;

  explicit InSimFixture(int spec_efis) {
    t.state.parms.Spec_Efis = static_cast<int16_t>(spec_efis);
    t.state.parms.UOM = QStringLiteral("U");
    t.sim.lat = 47;
    t.sim.lon = 8;
    t.sim.hdg = 0;
    t.sim.magvar = 0;
    host.sim_running = true;
    t.hooks.arm_Blank1_close = [this] { ++blank1_armed; };
    WeatherRow row = katl_row(QStringLiteral("KSEA"));
    row.Cl2Coverage = 0;
    if (!store_with_altitude(t.folder, {row}, QStringLiteral("KSEA"), 0)) qFatal("no weather database");
    t.zaz.set_text(Zaz::Text3, QStringLiteral("KSEA-Seattle, WA"));
    WaypointStore& store = t.state.waypoints;
    vor = store.append(QStringLiteral("V"), QStringLiteral("AHEAD (AHD)"), QStringLiteral("116.90"), 48, 8);
    station = store.append(QStringLiteral("C"), QStringLiteral("SEATTLE"), QStringLiteral("KSEA"), 47, 9);
    rowless = store.append(QStringLiteral("C"), QStringLiteral("NOWHERE"), QStringLiteral("KXXX"), 47, 7);
    open();
  }

  void open() {
    efis = std::make_unique<Efis>(t.ctx, tickers, host, window());
    efis->line_written = [this](const QString& text) { writes << QStringLiteral("t=%1 %2").arg(t.clock.now_ms()).arg(text); };
    efis->Form_Load();
  }

  InSimWindow window() {
    InSimWindow w;
    w.rect = [this] { return rect; };
    w.set_rect = [this](const QRect& r) { rect = r; };
    w.refresh = [] {};
    w.close = [this] {
      ++closes;
      efis->Form_Unload();
    };
    return w;
  }

  // Where the last drawing put a store entry; (-1, -1) when it was not drawn.
  QPointF drawn(int index) const {
    const DisplayState& d = t.state.display;
    for (int i = 1; i <= d.kept_hits(); ++i)
      if (d.HitTable[i].index == index) return {d.HitTable[i].x, d.HitTable[i].y};
    return {-1, -1};
  }
  void pick(int index) {
    const QPointF at = drawn(index);
    efis->Form_MouseDown(true, at.x(), at.y());
  }
  // The overlay letter lit, every other off, and drawn.
  void show(EfisToolbar::Item item) {
    efis->toolbar().Label7_Click(item);
    efis->redraw_efis();
  }
  void advance(qint64 ms) { t.clock.advance(ms); }
};

}  // namespace sv::test

#pragma once
// A pick panel (the EFIS's or the map's) over a drawing that left symbols at
// known places: every entry stands at one position, the pointer picks by the
// places given here.
#include "test_context.h"

#include <QTest>

namespace sv::test {

template <typename Panel>
struct PickPanelFixture {
  TestContext t;
  Panel panel{t.ctx};
  double entry_lat, entry_lon;  // where every entry stands

  PickPanelFixture(double lat, double lon) : entry_lat(lat), entry_lon(lon) {}

  // A store entry drawn at (x, y); its store index.
  int symbol(const char* type, const QString& name, const QString& text2, double x, double y) {
    const int i = t.state.waypoints.append(QLatin1String(type), name, text2, entry_lat, entry_lon);
    t.state.display.add_hit(x, y, i);
    return i;
  }
  bool right(double x, double y, bool blocked = false) { return panel.Form_MouseDown(true, x, y, blocked); }
  // "Send To GPS Lock" on an airport picked at (50, 50), with holds and a
  // leg name set before: the airport becomes the active point (written once),
  // the leg starts at the aircraft, the holds and the name go, the route stays.
  void check_send_to_gps_lock(const QString& airport) {
    ActiveLeg& leg = t.state.leg;
    leg.HoldAlt = 9000;
    leg.HoldSpd = 250;
    leg.PrevName = QStringLiteral("OLD");
    t.state.route.RouteCount = 3;
    symbol("A", airport, {}, 50, 50);
    QVERIFY(right(50, 50));
    QStringList changes;
    const auto watch = QObject::connect(&t.zaz, &Zaz::textChanged, [&](Zaz::Field f) {
      if (f == Zaz::FWAYP) changes << t.zaz.text(f);
    });
    panel.Command15_Click();
    QObject::disconnect(watch);
    QCOMPARE(changes, QStringList{airport});
    QCOMPARE(t.zaz.text(Zaz::FWAYP), airport);
    QCOMPARE(leg.ActiveLat, entry_lat);
    QCOMPARE(leg.ActiveLon, entry_lon);
    QCOMPARE(leg.PrevWpt.lat, t.sim.lat);
    QCOMPARE(leg.PrevWpt.lon, t.sim.lon);
    QVERIFY(leg.PrevName.isEmpty());
    QCOMPARE(leg.HoldAlt, 0);
    QCOMPARE(leg.HoldSpd, 0.0);
    QCOMPARE(t.state.route.RouteCount, 3);
  }

  // The buttons shown: S(end), 1, 2, A(DF).
  QString buttons() const {
    QString out;
    const char* names[] = {"S", "1", "2", "A"};
    for (int b = 0; b < Panel::kButtonCount; ++b)
      if (panel.shown[b]) out += QLatin1String(names[b]);
    return out;
  }
};

}  // namespace sv::test

/*
 * Drives the main window's picture and toggle commands through test::TestContext. Scripted message
 * box answers pick each branch, and hook lambdas count what each command starts. Results are read
 * back from the Zaz check and text fields and from the weather state.
 */
#include "mainwin/picture_actions.h"
#include "test_context.h"

#include <QTest>

using namespace sv;

class TestPictureActions : public QObject {
  Q_OBJECT
 private slots:
  // Traced: the first call shows kSendIsOn, and after No the check is 1 and Text5 "Yes". Then Yes
  // gives 0 and "No". A further Yes shows kSendIsOff and sets 1 and "Yes" again.
  void weather_sending_toggle() {
    test::TestContext t;
    t.box.answers = {kNo};
    toggle_weather_sending(t.ctx);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kSendIsOn)});
    QCOMPARE(t.zaz.check(Zaz::upd_zaz), 1);
    QCOMPARE(t.zaz.text(Zaz::Text5), QStringLiteral("Yes"));
    t.box.answers = {kYes};
    toggle_weather_sending(t.ctx);
    QCOMPARE(t.zaz.check(Zaz::upd_zaz), 0);
    QCOMPARE(t.zaz.text(Zaz::Text5), QStringLiteral("No"));
    t.box.answers = {kYes};
    toggle_weather_sending(t.ctx);
    QCOMPARE(t.box.shown.last().text, QLatin1String(kSendIsOff));
    QCOMPARE(t.zaz.check(Zaz::upd_zaz), 1);
    QCOMPARE(t.zaz.text(Zaz::Text5), QStringLiteral("Yes"));
  }

  // When Text7 is "0" the command returns true and leaves clouds off (Text6 "No", FsCloudsOn 0).
  // With a folder path it returns false and sets FsCloudsOn to -1. When on, No keeps it on and Yes
  // turns it off.
  void fsclouds_toggle() {
    test::TestContext t;
    t.zaz.set_text(Zaz::Text7, QStringLiteral("0"));
    t.box.answers = {kYes};
    QVERIFY(toggle_fsclouds(t.ctx));  // no folder known: only the locator opens
    QCOMPARE(t.zaz.text(Zaz::Text6), QStringLiteral("No"));
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(0));

    t.zaz.set_text(Zaz::Text7, QStringLiteral("/games/FS98"));
    t.box.answers = {kYes};
    QVERIFY(!toggle_fsclouds(t.ctx));
    QCOMPARE(t.zaz.text(Zaz::Text6), QStringLiteral("Yes"));
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(-1));

    t.box.answers = {kNo};
    toggle_fsclouds(t.ctx);
    QCOMPARE(t.box.shown.last().text, QLatin1String(kFsCloudsIsOn));
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(-1));
    t.box.answers = {kYes};
    toggle_fsclouds(t.ctx);
    QCOMPARE(t.zaz.text(Zaz::Text6), QStringLiteral("No"));
    QCOMPARE(t.state.wx.FsCloudsOn, int16_t(0));
  }

  // While Text8 is not "1" a "Proceed?" question comes first. Cancel is stored in MsgAnswer and
  // neither loads waypoints nor opens EFIS, while OK in map_picture loads them and opens the map
  // select. Once Text8 is "1" no box is shown.
  void waypoint_store_check_and_instruments() {
    test::TestContext t;
    int loads = 0, efis = 0, maps = 0;
    t.hooks.Load_Waypoints = [&] { ++loads; };
    t.hooks.open_efis = [&] { ++efis; };
    t.hooks.show_MapSelect = [&] { ++maps; };
    t.box.answers = {kCancel};
    efis_picture(t.ctx);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kWaypointsNotLoaded)});
    QCOMPARE(t.box.shown[0].title, QStringLiteral("Proceed?"));
    QCOMPARE(loads + efis, 0);
    QCOMPARE(t.state.wx.MsgAnswer, int16_t(kCancel));
    t.box.answers = {kOk};
    map_picture(t.ctx);
    QCOMPARE(loads, 1);
    QCOMPARE(maps, 1);
    t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));  // loaded: no question
    efis_picture(t.ctx);
    QCOMPARE(t.box.shown.size(), 2);
    QCOMPARE(efis, 1);
  }

  // With the gauge feed running, No keeps it and opens no GPS. The next call stops the feed
  // without opening the GPS, and only a call made with the feed stopped runs Command28.
  void gps_stops_a_running_gauge_feed() {
    test::TestContext t;
    bool feed = true;
    int gps = 0;
    t.hooks.Timer10_enabled = [&] { return feed; };
    t.hooks.stop_gauge_feed = [&] { feed = false; };
    t.hooks.Command28 = [&] { ++gps; };
    t.box.answers = {kNo};
    gps_picture(t.ctx);
    QVERIFY(feed);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kGaugeIsActive)});
    gps_picture(t.ctx);  // Yes
    QVERIFY(!feed);
    QCOMPARE(gps, 0);
    gps_picture(t.ctx);
    QCOMPARE(gps, 1);
  }
};

QTEST_GUILESS_MAIN(TestPictureActions)
#include "tst_picture_actions.moc"

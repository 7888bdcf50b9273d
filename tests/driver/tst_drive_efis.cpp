#include "driver_run.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestDriveEfis : public QObject {
  Q_OBJECT
 private slots:
  // The shipped navigation data, the aircraft east of Atlanta heading west.
  void atlanta_vor_ahead() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))}).status, 0);
    const test::DriverRun r = test::drive(
        home, {"efis-scene", "--lat", "33.6291", "--lon", "-84.0", "--hdg", "270", "--pick", "50,79", "--tune", "N1"});
    QCOMPARE(r.status, 0);
    QCOMPARE(test::starting(r.lines, QStringLiteral("heading")).first(), QStringLiteral("270"));
    QCOMPARE(test::starting(r.lines, QStringLiteral("range")), QStringList{"80 180"});
    QStringList atlanta;
    for (const QString& obj : test::starting(r.lines, QStringLiteral("obj")))
      if (obj.endsWith(QLatin1String(" ATL"))) atlanta << obj;
    QCOMPARE(atlanta.size(), 1);
    const QStringList f = atlanta.first().split(u' ');
    QCOMPARE(f[0], QStringLiteral("V"));
    QVERIFY2(std::abs(f[2].toDouble() - 50) < 0.05 && std::abs(f[3].toDouble() - 79.12) < 0.05,
             qPrintable(atlanta.first()));
    QVERIFY(test::starting(r.lines, QStringLiteral("name")).first().contains(QLatin1String("ATL")));
    QCOMPARE(test::starting(r.lines, QStringLiteral("frequency")).first().toDouble(), 116.9);
    QCOMPARE(test::starting(r.lines, QStringLiteral("buttons")), QStringList{"Send To GPS Lock, N1, N2"});
    QCOMPARE(test::starting(r.lines, QStringLiteral("heading")).last(), QStringLiteral("270"));
    const qsizetype tuned = r.lines.indexOf(QStringLiteral("0 ms upd_Nav1OBS(270)"));
    QVERIFY2(tuned >= 0, qPrintable(r.lines.join(u'|')));
    QCOMPARE(r.lines.value(tuned + 1), QStringLiteral("1000 ms upd_nav1(5776)"));

    // A VOR shows no ADF button: that tuning is told, not made, and fails the command.
    const test::DriverRun adf = test::drive(
        home, {"efis-scene", "--lat", "33.6291", "--lon", "-84.0", "--hdg", "270", "--pick", "50,79", "--tune", "ADF"});
    QCOMPARE(adf.status, 1);
    QVERIFY(adf.lines.contains(QStringLiteral("tune hidden")));
    QVERIFY2(adf.lines.filter(QStringLiteral(" ms upd_")).isEmpty(), qPrintable(adf.lines.join(u'|')));
  }

  // The shipped sample weather: the Special EFIS over Seattle starts Seattle's
  // report 10 s after it opens, one line every 4 s, then clears it. (The move
  // to Seattle's weather on the first position writes the report box at
  // 5000 ms, which starts the ticker once before.)
  void special_ticker_from_shipped_weather() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))}).status, 0);
    const test::DriverRun r = test::drive(home, {"efis-scene", "--lat", "47.45", "--lon", "-122.31", "--hdg", "0",
                                                 "--window", "special", "--station", "KSEA", "--seconds", "40"});
    QCOMPARE(r.status, 0);
    QStringList writes;
    for (const QString& l : r.lines)
      if (l.startsWith(u"t=")) writes << l;
    const qsizetype start = writes.indexOf(QStringLiteral("t=14000 KSEA REPORT"));
    QVERIFY2(start >= 0, qPrintable(r.lines.join(u'|')));
    for (qsizetype i = start; i < writes.size(); ++i)
      QVERIFY2(writes[i].startsWith(QStringLiteral("t=%1 ").arg(14000 + 4000 * (i - start))), qPrintable(writes[i]));
    QCOMPARE(writes.last(), QStringLiteral("t=38000 "));
    QCOMPARE(writes.size() - start, 7);  // title, skies, winds, temperature, visibility, pressure, clearing
  }

  // The Panel EFIS picks the first drawn object at time 0 and "S" makes it the target.
  void panel_pick_and_send() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))}).status, 0);
    const QStringList at{"--lat", "33.6291", "--lon", "-84.0", "--hdg", "270", "--window", "panel"};
    const test::DriverRun scene = test::drive(home, QStringList{"efis-scene"} + at);
    const QStringList obj = test::starting(scene.lines, QStringLiteral("obj")).value(0).split(u' ');
    QCOMPARE(obj.size(), 5);  // type, index, x, y, label
    const test::DriverRun r = test::drive(
        home, QStringList{"efis-scene"} + at + QStringList{"--pick", obj[2] + u',' + obj[3], "--send", "--seconds", "8"});
    QCOMPARE(r.status, 0);
    QCOMPARE(test::starting(r.lines, QStringLiteral("picked")), QStringList{obj[1]});
    QCOMPARE(test::starting(r.lines, QStringLiteral("before")).first(), QStringLiteral("FWAYP "));
    const QString target = test::starting(r.lines, QStringLiteral("after")).first();
    QVERIFY2(target.startsWith(QLatin1String("FWAYP ")) && target.size() > 6, qPrintable(target));
    const QStringList writes = r.lines.filter(QRegularExpression(QStringLiteral("^t=")));
    QVERIFY2(writes.value(0).startsWith(QLatin1String("t=0 ")) && writes.value(0).contains(QLatin1String(" DIS:")),
             qPrintable(r.lines.join(u'|')));
    QVERIFY(writes.contains(QStringLiteral("t=7000 ")));  // the pick clears after 7 s
  }

  void bad_options() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"efis-scene", "--lat", "x", "--lon", "1", "--hdg", "0"}).status, 2);
    QCOMPARE(test::drive(home, {"efis-scene", "--lat", "1", "--lon", "1", "--hdg", "0", "--window", "round"}).status,
             2);
  }
};

QTEST_GUILESS_MAIN(TestDriveEfis)
#include "tst_drive_efis.moc"

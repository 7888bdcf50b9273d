// svdrive map on the shipped data with the sample weather: the map at the
// Atlanta VOR, its cloud symbols, a pick on Charlotte and a tuning.
#include "driver_run.h"
#include "maps/map_painter.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// At the Atlanta VOR to two decimals: Caledonia (CBM), 3.999 degrees west, is on the map.
const QStringList kAtAtlanta = {"map", "--lat", "33.63", "--lon", "-84.44", "--zoom", "3"};

}  // namespace

class TstDriveMap : public QObject {
  Q_OBJECT
 private slots:
  void atlanta() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))}).status, 0);

    const test::DriverRun vors = test::drive(home, kAtAtlanta + QStringList{"--show", "V", "--pick", "50,50",
                                                                            "--tune", "N1", "--send"});
    QCOMPARE(vors.status, 0);
    const QStringList objects = test::starting(vors.lines, QStringLiteral("obj"));
    QCOMPARE(objects.size(), 87);
    QStringList atl;
    for (const QString& o : objects)
      if (o.endsWith(QLatin1String(" ATL"))) atl << o;
    QCOMPARE(atl.size(), 1);
    const QStringList f = atl.first().split(u' ');
    QVERIFY2(std::abs(f[2].toDouble() - 50) < 0.1 && std::abs(f[3].toDouble() - 50) < 0.1, qPrintable(atl[0]));
    QCOMPARE(test::starting(vors.lines, QStringLiteral("type")), QStringList{"VOR"});
    QCOMPARE(test::starting(vors.lines, QStringLiteral("distance")), QStringList{"0"});
    QCOMPARE(test::starting(vors.lines, QStringLiteral("tuned")), QStringList{"N1 5776"});
    const QString active = test::starting(vors.lines, QStringLiteral("active")).value(0);
    QVERIFY2(active.contains(QLatin1String("(ATL) 33.6292 -84.4350 from 33.6300 -84.4400")), qPrintable(active));

    const test::DriverRun clouds =
        test::drive(home, kAtAtlanta + QStringList{"--show", "C", "--pick", "@CHARLOTTE", "--send"});
    QCOMPARE(clouds.status, 1);  // Send To GPS Lock was asked for
    QStringList stations;
    for (const QString& o : test::starting(clouds.lines, QStringLiteral("obj"))) stations << o.section(u' ', -1);
    QVERIFY(stations.contains(QStringLiteral("KATL")));
    QVERIFY(stations.contains(QStringLiteral("KCLT")));
    QCOMPARE(test::starting(clouds.lines, QStringLiteral("type")), QStringList{"WX STATION"});
    // Above Charlotte's own 748 feet, not the closest station's.
    QCOMPARE(test::starting(clouds.lines, QStringLiteral("weather")).value(0), QStringLiteral("C1: SCT @ 20000"));
    QVERIFY(clouds.lines.contains(QStringLiteral("send hidden")));  // a station shows no Send To GPS Lock
  }

  // A button the pick does not show is told and not pressed; the map is
  // still painted and the command fails.
  void a_step_the_pick_does_not_offer_is_told() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", home.filePath(QStringLiteral("metar.txt"))}).status, 0);
    const QString png = home.filePath(QStringLiteral("m.png"));
    // Catta (AT), an NDB: ADF only.
    const test::DriverRun ndb =
        test::drive(home, kAtAtlanta + QStringList{"--show", "N", "--pick", "@Catta", "--tune", "N1", "--png", png});
    QCOMPARE(ndb.status, 1);
    QCOMPARE(test::starting(ndb.lines, QStringLiteral("buttons")), QStringList{"Send To GPS Lock, ADF"});
    QVERIFY2(ndb.lines.contains(QStringLiteral("tune hidden")), qPrintable(ndb.lines.join(u'\n')));
    QCOMPARE(QImage(png).size(), QSize(kMapWidthPx, kMapHeightPx));
  }

  void bad_options() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"map", "--lat", "x", "--lon", "1"}).status, 2);
    QCOMPARE(test::drive(home, {"map", "--lat", "1", "--lon", "1", "--show", "Q"}).status, 2);
    QCOMPARE(test::drive(home, {"map", "--lat", "1", "--lon", "1", "--pick", "@NOWHERE"}).status, 2);
  }
};

QTEST_MAIN(TstDriveMap)
#include "tst_drive_map.moc"

#include "driver_run.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

QStringList starting(const QStringList& lines, const QString& key) {
  QStringList out;
  for (const QString& l : lines)
    if (l.startsWith(key + u' ')) out << l.mid(key.size() + 1);
  return out;
}

}  // namespace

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
    QCOMPARE(starting(r.lines, QStringLiteral("heading")).first(), QStringLiteral("270"));
    QCOMPARE(starting(r.lines, QStringLiteral("range")), QStringList{"80 180"});
    QStringList atlanta;
    for (const QString& obj : starting(r.lines, QStringLiteral("obj")))
      if (obj.endsWith(QLatin1String(" ATL"))) atlanta << obj;
    QCOMPARE(atlanta.size(), 1);
    const QStringList f = atlanta.first().split(u' ');
    QCOMPARE(f[0], QStringLiteral("V"));
    QVERIFY2(std::abs(f[2].toDouble() - 50) < 0.05 && std::abs(f[3].toDouble() - 79.12) < 0.05,
             qPrintable(atlanta.first()));
    QVERIFY(starting(r.lines, QStringLiteral("name")).first().contains(QLatin1String("ATL")));
    QCOMPARE(starting(r.lines, QStringLiteral("frequency")).first().toDouble(), 116.9);
    QCOMPARE(starting(r.lines, QStringLiteral("buttons")), QStringList{"Send To GPS Lock, N1, N2"});
    QCOMPARE(starting(r.lines, QStringLiteral("heading")).last(), QStringLiteral("270"));
    const qsizetype tuned = r.lines.indexOf(QStringLiteral("0 ms upd_Nav1OBS(270)"));
    QVERIFY2(tuned >= 0, qPrintable(r.lines.join(u'|')));
    QCOMPARE(r.lines.value(tuned + 1), QStringLiteral("1000 ms upd_nav1(5776)"));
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

// svdrive load-plan: what the main window's Load leaves in the route, the
// plan weather and the ATC slots, printed.
#include "driver_run.h"
#include "test_context.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestDriveLoadPlan : public QObject {
  Q_OBJECT
 private slots:
  void prints_route_weather_and_atc_slots() {
    QTemporaryDir home;
    const QString file = test::write_file(home.filePath(QStringLiteral("trip.fpl")),
                                          "A|34|-84.5|9000|250\r\nB|-35.25|151|FL|0.78\r\n");
    const test::DriverRun refused = test::drive(home, {"load-plan", file});
    QCOMPARE(refused.status, 1);
    const QString text = refused.lines.join(u'\n');
    QVERIFY2(text.contains(QLatin1String("trip.fpl cannot be loaded: line 2: the altitude hold is not a number")),
             qPrintable(text));

    test::write_file(file, "A|34|-84.5|9000|250\r\nB|-35.25|151|33000|.78\r\nATC\r\n0\r\n\"B\",40,\"Descend, maintain 10000\"\r\n");
    const test::DriverRun loaded = test::drive(home, {"load-plan", file});
    QCOMPARE(loaded.status, 0);
    const QStringList& lines = loaded.lines;
    const qsizetype route = lines.indexOf(QStringLiteral("route 2 rows"));
    QVERIFY2(route >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(route, 8), (QStringList{"route 2 rows", "  A | 34 | -84.5 | 9000 | 250",
                                               "  B | -35.25 | 151 | 33000 | 0.78", "weather 0 entries", "atc slots",
                                               "  1: B | 40 | Descend, maintain 10000", "  2:  | 0 | ",
                                               "  3:  | 0 | "}));
  }

  // The plan's weather would replace the imported weather: without --yes the
  // question is answered No and the weather stays as it was.
  void takes_the_plans_weather_only_when_told() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"import-metar", "metar.txt"}).status, 0);
    const QString plan = home.filePath(QStringLiteral("katl-kord-wx.fpl"));

    const test::DriverRun kept = test::drive(home, {"load-plan", plan});
    QCOMPARE(kept.status, 0);
    QVERIFY(kept.lines.contains(QStringLiteral("  -> No (--yes answers Yes)")));
    QVERIFY(kept.lines.contains(QStringLiteral("weather 3 entries")));
    QVERIFY(kept.lines.filter(QLatin1String("Done Processing")).isEmpty());
    QVERIFY(test::drive(home, {"weather", "KATL"}).lines.contains(QStringLiteral("ID=KATL")));

    const test::DriverRun taken = test::drive(home, {"--yes", "load-plan", plan});
    QCOMPARE(taken.status, 0);
    const QString text = taken.lines.join(u'\n') + u'\n';
    QVERIFY2(text.contains(QLatin1String("[] Done Processing 3 stations.")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("weather 3 entries, taken\n  0000Hartsfield Jackson Atla (KATL) 33.6366666666667 "
                                        "-84.4280555555556 3 4000 6000 0 0 0 8 220 3000 10 0 78 30.02\n")));
    QCOMPARE(test::drive(home, {"weather", "KATL"}).status, 1);  // the plan's stations replaced the reports'
  }

  // "--home" given relative to the working folder: the files named in the
  // program folder are found there, not in a folder of the same name inside it.
  void finds_files_in_a_relative_program_folder() {
    QTemporaryDir base;
    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.path()));
    QString text;
    QTextStream out(&text);
    const int imported = run_driver({"--home", "home", "import-metar", "metar.txt"}, out, out);
    const int loaded = run_driver({"--home", "home", "load-plan", "katl-kord-wx.fpl"}, out, out);
    QDir::setCurrent(was);
    out.flush();
    QCOMPARE(imported, 0);
    QVERIFY2(loaded == 0, qPrintable(text));
    QVERIFY(text.contains(QLatin1String("route 9 rows")));
  }
};

QTEST_MAIN(TestDriveLoadPlan)
#include "tst_drive_load_plan.moc"

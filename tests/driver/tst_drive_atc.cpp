// Career ATC flights and the GPS window run headless through the driver.
#include "driver_run.h"
#include "test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

using Run = test::DriverRun;

// A flight on simulated time writes the varied weather back every few
// simulated seconds: on a memory file system those writes cost nothing.
QString fast_temp() {
  // Falls back to the system temp folder when /dev/shm is missing or not writable; QTemporaryDir
  // fills in the XXXXXX tail to make a unique name.
  return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/sv-atc-XXXXXX")
                                                             : QDir::tempPath() + QStringLiteral("/sv-atc-XXXXXX");
}

// Files shipped with the sources, under the home folder of SV_SOURCE_DATA.
QString shipped(const char* name) { return qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/") + name; }

// The states the flight passed through, in order of entry.
QList<int> states(const Run& r) {
  // Matches driver lines that end in " state A -> B"; the pattern is static, so it is compiled
  // once for all runs.
  static const QRegularExpression change(QStringLiteral(" state (\\d+) -> (\\d+)$"));
  QList<int> out;
  for (const QString& line : r.lines) {
    const auto m = change.match(line);
    if (!m.hasMatch()) continue;
    // The first change also records the state it left, so changes 0->1 and then 1->2 give the list
    // 0, 1, 2.
    if (out.isEmpty()) out << m.captured(1).toInt();
    out << m.captured(2).toInt();
  }
  return out;
}

}  // namespace

class TestDriveAtc : public QObject {
  Q_OBJECT
 private slots:
  void flies_atlanta_to_chicago_to_a_rating() {
    QTemporaryDir home(fast_temp());
    const Run r = test::drive(home, {"atc", "--plan", shipped("katl-kord.fpl"), "--weather", shipped("metar.txt"),
                                     "--callsign", "Delta 321"});
    QCOMPARE(r.status, 0);
    const QList<int> seen = states(r);
    QCOMPARE(seen.first(), 0);
    const QSet<int> passed(seen.begin(), seen.end());
    // As a set, order and repeats are ignored, but the set must match exactly: states 4 and 10 and
    // anything above 14 are never entered on this plan.
    QCOMPARE(passed, (QSet<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14}));
    QVERIFY(r.lines.filter(QRegularExpression(" message Delta 321\\. .*at a speed of Mach 0\\.78\\.")).size() > 0);
    // Each clearance is requested exactly once over the whole flight.
    QVERIFY(r.lines.filter(QStringLiteral(" click Request takeoff clearance.")).size() == 1);
    QVERIFY(r.lines.filter(QStringLiteral(" click Request Landing Clearance")).size() == 1);
    QVERIFY(r.lines.filter(QStringLiteral(" reply Close ATC and receive rating")).size() == 1);
    // The rating must be the second-to-last line, right before the career message checked below.
    QVERIFY2(QRegularExpression(QStringLiteral(" rating altitude=\\d+ heading=\\d+ speed=\\d+ misc=\\d+ total=\\d+ "
                                               "segments=8$"))
                 .match(r.lines.value(r.lines.size() - 2))
                 .hasMatch(),
             qPrintable(r.lines.join(u'\n')));
    // Without a career the flight updates none and says so.
    QCOMPARE(r.lines.last(), QStringLiteral("There is no career file pilot.dat: this flight was not added to a career."));
  }

  // An aircraft on its autopilot's target is on its hold in every unit: a
  // metric hold is judged with the one conversion the autopilot was sent it with.
  void rates_a_flight_on_its_holds_alike_in_every_unit_data() {
    // U, F and M are the --uom values for U.S., metric with feet and metric, as the row names say.
    QTest::addColumn<QString>("uom");
    QTest::newRow("U.S.") << "U";
    QTest::newRow("metric with feet") << "F";
    QTest::newRow("metric") << "M";
  }
  void rates_a_flight_on_its_holds_alike_in_every_unit() {
    QFETCH(QString, uom);
    QTemporaryDir home(fast_temp());
    const Run r = test::drive(home, {"atc", "--plan", shipped("katl-kord.fpl"), "--non-career", "--uom", uom});
    QCOMPARE(r.status, 0);
    // An "expedite" message would mean the aircraft was judged off its hold; on failure those
    // lines are printed.
    QVERIFY2(r.lines.filter(QStringLiteral("expedite")).isEmpty(), qPrintable(r.lines.filter("expedite").join(u'\n')));
    // value(0) gives an empty string when no rating line exists, so the check fails instead of
    // reading past the list.
    QVERIFY2(r.lines.filter(QStringLiteral(" rating ")).value(0).endsWith(
                 QLatin1String(" rating altitude=100 heading=100 speed=100 misc=100 total=100 segments=8")),
             qPrintable(r.lines.join(u'\n')));
  }

  // A destination on the equator is reached and the flight rated.
  void lands_on_the_equator() {
    QTemporaryDir home(fast_temp());
    // EQ2, the destination, is the row with 0.0 in its second column.
    const QString route = test::write_file(home.filePath(QStringLiteral("equator.route")),
                                           "EQ0, 2.0, 9.5, 5000, 250\nEQ1, 1.0, 10.0, 5000, 250\n"
                                           "EQ2, 0.0, 10.5, 5000, 250\n");
    // A --route file takes the place of a flight plan, and --non-career keeps the career file out
    // of the run.
    const Run r = test::drive(home, {"atc", "--route", route, "--non-career"});
    QCOMPARE(r.status, 0);
    // The flight must end in state 14, the highest state the full Atlanta flight reaches.
    QCOMPARE(states(r).last(), 14);
    QVERIFY(r.lines.filter(QStringLiteral(" message ")).filter(QStringLiteral("Welcome to EQ2 airport.")).size() == 1);
    // Three route points give two segments in the rating.
    QVERIFY2(!r.lines.filter(QRegularExpression(QStringLiteral(" rating altitude=\\d+ .* segments=2$"))).isEmpty(),
             qPrintable(r.lines.join(u'\n')));
  }

  void destination_within_reach_skips_the_departure() {
    QTemporaryDir home(fast_temp());
    // The route starts close enough to its last point that the flight is already within reach of
    // the destination.
    const QString route = test::write_file(home.filePath(QStringLiteral("short.route")),
                                           "Boiler, 40.5561, -87.0692, 6000, 250\n"
                                           "Peotone, 41.2697, -87.7911, 4000, 220\n"
                                           "O'Hare, 41.9786, -87.9047, 2000, 180\n");
    const Run r = test::drive(home, {"atc", "--route", route, "--non-career", "--auto-roger", "--uom", "F"});
    QCOMPARE(r.status, 0);
    const QList<int> seen = states(r);
    // The states go straight from 0 to 5, so states 1 to 4 are never entered.
    QCOMPARE(seen.mid(0, 4), (QList<int>{0, 5, 6, 7}));
    // --auto-roger answers the Roger prompts itself, so no Roger click may show up.
    QVERIFY(r.lines.filter(QStringLiteral(" click Roger")).isEmpty());
    QVERIFY(r.lines.filter(QStringLiteral(" reply Close ATC")).size() == 1);
    // With --uom F, the ATC messages give distances in kilometres.
    QVERIFY(r.lines.filter(QRegularExpression(" message .* is at \\d+ Kilometres\\.$")).size() > 0);
    // Auto Roger and the units were the run's: the settings file keeps the user's.
    const QByteArray settings = test::read_file(home.filePath(QStringLiteral("sv98.par")));
    // The settings file uses CRLF line ends. AutoR=0 and UOM=U must stay as they were, even though
    // this run used --auto-roger and --uom F.
    QVERIFY2(settings.contains("\r\nAutoR=0\r\n") && settings.contains("\r\nUOM=U\r\n"), settings.constData());
  }

  void stops_when_time_runs_out() {
    QTemporaryDir home(fast_temp());
    // Three simulated minutes end the flight long before landing, in state 3, and the driver
    // reports this with status 1.
    const Run r = test::drive(home, {"atc", "--plan", shipped("katl-kord.fpl"), "--minutes", "3"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.lines.last().endsWith(QLatin1String("stopped in state 3")), qPrintable(r.lines.last()));
  }

  // Runs the GPS window for three simulated minutes on the Atlanta plan, with weather from the
  // shipped METAR file.
  void gps_window_lines_and_weather() {
    QTemporaryDir home(fast_temp());
    const Run r = test::drive(home, {"gps", "--plan", shipped("katl-kord.fpl"), "--weather", shipped("metar.txt"),
                                     "--minutes", "3"});
    QCOMPARE(r.status, 0);
    // A tick every five seconds; the closest station is known after the first minute.
    QCOMPARE(r.lines.filter(QRegularExpression("^\\S+ Heading: \\d+   Distance: \\d+   ETA: \\d\\d:\\d\\d$")).size(),
             37);
    // At least 20 of the ticks come after the first minute, once the closest station, KATL, is
    // known.
    QVERIFY(r.lines.filter(QRegularExpression("^\\S+ Station: KATL-HARTSFIELD")).size() >= 20);
    // In the GPS wording, the station id is padded with dots before the report.
    const QStringList weather = r.lines.filter(QRegularExpression("^\\S+ weather Current Weather for: KATL\\.{15}"));
    QVERIFY2(!weather.isEmpty(), qPrintable(r.lines.join(u'\n')));
  }

  void station_sentence() {
    QTemporaryDir home(fast_temp());
    // gps-weather reads the imported station data, so the METAR file is imported into the same
    // home first.
    QCOMPARE(test::drive(home, {"import-metar", shipped("metar.txt")}).status, 0);
    const Run gps = test::drive(home, {"gps-weather", "KATL", "--uom", "M"});
    QCOMPARE(gps.status, 0);
    // The GPS wording pads with a run of dots after the id; the --atc wording below uses three
    // dots and a Skies field.
    QVERIFY2(gps.lines.last().startsWith(u"Current Weather for: KATL..............."), qPrintable(gps.lines.last()));
    QVERIFY(gps.lines.last().endsWith(u"."));
    const Run atc = test::drive(home, {"gps-weather", "KATL", "--atc"});
    QVERIFY(atc.lines.last().startsWith(u"Current Weather for KATL...Skies..."));
    const Run none = test::drive(home, {"gps-weather", "XXXX", "--atc"});
    // An unknown station gives status 1 and the "not available" sentence as the last line.
    QCOMPARE(none.status, 1);
    QCOMPARE(none.lines.last(), QStringLiteral("............. Weather report not available."));
  }
};

QTEST_GUILESS_MAIN(TestDriveAtc)
#include "tst_drive_atc.moc"

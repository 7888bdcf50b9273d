/*
 * Runs svdrive's fly command from fresh temporary program folders, with a route list or a plan,
 * and reads what it prints: one timestamped line per event, such as position ticks, waypoint
 * switches, the closest station, weather pushes, report-box writes and gauge frames. Settings are
 * written to sv98.par before a run when a test needs them. Helpers parse the "H:MM:SS " stamp,
 * measure how far a printed position lies from the route's legs on a flat projection, and rebuild
 * the marquee sentence from the gauge's frames. Each test checks the exit status (0 flown, 1 a run
 * that failed, 2 a refused command line) and then the order and timing of the printed lines.
 */
#include "driver_run.h"
#include "feed_name.h"
#include "test_context.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace sv;

namespace {

using Run = test::DriverRun;

// Puts "fly" in front of the given arguments, so each test passes only the command's own options.
Run fly(const QTemporaryDir& home, const QStringList& args) { return test::drive(home, QStringList{"fly"} + args); }

// A position in degrees, with latitude first, as the route lists and the pos= lines give it.
struct Point {
  double lat, lon;
};

// Miles from p to the segment a-b, on a flat projection around the segment.
double miles_off(Point p, Point a, Point b) {
  // Miles per degree of longitude at the segment's mean latitude: 60 per degree of latitude,
  // scaled by the cosine. At 35° the cosine is about 0.819, which gives about 49.1 miles per
  // degree.
  const double k = std::cos((a.lat + b.lat) / 2 * M_PI / 180) * 60;
  const double ax = a.lon * k, ay = a.lat * 60, bx = b.lon * k, by = b.lat * 60;
  const double px = p.lon * k, py = p.lat * 60;
  const double dx = bx - ax, dy = by - ay;
  // u is where p projects onto a-b, as a fraction of the segment. Clamping it to 0..1 makes a
  // point past either end measure to that end rather than to the infinite line.
  const double u = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  // The straight distance from p to the nearest point of the segment, in the same miles.
  return std::hypot(px - (ax + u * dx), py - (ay + u * dy));
}

// Hours may run to any number of digits; minutes and seconds are always two.
const QRegularExpression kStamp(QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d) "));

// "0:05:00 import" gives 300. A line with no stamp captures empty strings, and these count as 0
// seconds.
int seconds_of(const QString& line) {
  const auto m = kStamp.match(line);
  return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

// The gauge marquee's sentence as line 4 scrolled it from `from` seconds on:
// the first letter of each frame.
QString marquee_from(const QStringList& lines, int from) {
  // Each " line4 " frame shifts the text by one letter, so the first letter inside the first pair
  // of double quotes, taken over the frames in order, spells out the sentence.
  QString sentence;
  for (const QString& line : lines)
    if (line.contains(QLatin1String(" line4 ")) && seconds_of(line) >= from)
      sentence += line.section(u'"', 1, 1).left(1);
  // simplified() turns runs of blanks, which come from padded frames, into single spaces and trims
  // both ends.
  return sentence.simplified();
}

}  // namespace

// Each test uses its own QTemporaryDir as the program folder, so no settings, weather or plan can
// carry over from one test to the next.
class TestDriveFly : public QObject {
  Q_OBJECT
 private slots:
  void flies_a_real_route_to_its_end() {
    QTemporaryDir home;
    // SwitchDist=5 sets the five-mile switching distance. The other settings are passed through as
    // they are written.
    test::write_file(home.filePath(QStringLiteral("sv98.par")), "SwitchDist=5\r\nUOM=U\r\nDescend=1800\r\nMinutes=2\r\n");

    const Run r = fly(home, {"--route", test::fixture(QStringLiteral("mainwin/carolinas.route"))});
    QCOMPARE(r.status, 0);
    // The first line is the route being sent, starting with ODF and followed by its four other
    // points.
    QVERIFY(r.lines.first().endsWith(QLatin1String("send ODF, 4 points to follow")));
    // Drops each line's leading stamp (its first run of non-blanks and the space after it), so
    // only the switch order is compared.
    QCOMPARE(r.lines.filter(QLatin1String(" switch to ")).replaceInStrings(QRegularExpression("^\\S+ "), QString()),
             (QStringList{"switch to SPA", "switch to GSO", "switch to SBV", "switch to RIC"}));
    QVERIFY2(r.lines.last().endsWith(QLatin1String("arrived at RIC")), qPrintable(r.lines.last()));

    // The legs: from the start over Atlanta through the five points.
    const QList<Point> legs{{33.6367, -84.4281}, {34.6959, -83.2977}, {35.0337, -81.9271},
                            {36.0457, -79.9764}, {36.6750, -79.0145}, {37.5023, -77.3203}};
    // Captures the signed decimal latitude and longitude of each position tick.
    const QRegularExpression pos(QStringLiteral(" pos=(-?[0-9.]+),(-?[0-9.]+) "));
    int ticks = 0;
    double worst = 0;
    for (const QString& line : r.lines) {
      const auto m = pos.match(line);
      if (!m.hasMatch()) continue;
      ++ticks;
      const Point p{m.captured(1).toDouble(), m.captured(2).toDouble()};
      double nearest = 1e9;
      // The pairs run from legs 0-1 to 4-5 because i + 1 stays below the size. The nearest leg
      // stands for the track at each tick, and worst keeps the largest such gap over the whole
      // flight.
      for (qsizetype i = 0; i + 1 < legs.size(); ++i) nearest = std::min(nearest, miles_off(p, legs[i], legs[i + 1]));
      worst = std::max(worst, nearest);
    }
    QVERIFY(ticks > 1000);  // some 450 nm at 250 knots, a tick every five seconds
    QVERIFY2(worst < 3.5, qPrintable(QString::number(worst)));

    // Coupled all the way: the last leg's hold goes out before the end.
    QVERIFY(r.lines.filter(QLatin1String("RIC pos=")).last().contains(QLatin1String("alt=5000 kt=200")));
  }

  void flies_through_real_weather_station_by_station() {
    QTemporaryDir home;
    // TransPeriods=60 and TransSecs=1 give the sixty one-second periods that the loop below
    // expects of each transition.
    test::write_file(home.filePath(QStringLiteral("sv98.par")),
                     "SwitchDist=5\r\nUOM=U\r\nDescend=1800\r\nMinutes=2\r\nTransPeriods=60\r\nTransSecs=1\r\n");
    // The weather file comes from the source data folder named by SV_SOURCE_DATA.
    const QString metar = qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/metar.txt");
    const Run r = fly(home, {"--route", test::fixture(QStringLiteral("mainwin/carolinas.route")), "--weather", metar});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.lines.last().endsWith(QLatin1String("arrived at RIC")), qPrintable(r.lines.last()));

    // Every weather line belongs to the closest station of the moment: a first
    // push for the first one, then for each change one full transition of 60
    // one-second periods, starting with the change.
    const QRegularExpression stamp(QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d) "));
    const auto seconds = [&](const QString& line) {
      const auto m = stamp.match(line);
      return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
    };
    // Captures the station and the period number of a transition line, where n runs from 1 to 60.
    const QRegularExpression period(QStringLiteral(" weather (\\w+) (\\d+)/60 "));
    QStringList stations;
    // changed_at holds the seconds of the latest change of station. next_period is the period
    // number expected next, and 0 means no transition is under way.
    int changed_at = -1, next_period = 0, transitions = 0;
    for (const QString& line : r.lines) {
      if (line.contains(QLatin1String(" closest "))) {
        // A new closest station while a transition is still running would mean that transition was
        // cut short.
        QCOMPARE(next_period, 0);  // the previous transition had ended
        // For "0:01:00 closest KATL-HARTSFIELD..." the third field begins with "KATL", and its
        // first four letters are taken as the id.
        const QString id = line.section(u' ', 2, 2).left(4);
        // The same station twice in a row is not a change and must not be printed as one.
        QVERIFY(stations.isEmpty() || stations.last() != id);
        stations.append(id);
        changed_at = seconds(line);
        // The first station gets a single push and no transition. Each later one starts at period
        // 1.
        next_period = stations.size() > 1 ? 1 : 0;
      } else if (line.contains(QLatin1String(" weather "))) {
        QVERIFY(!stations.isEmpty());
        const auto m = period.match(line);
        // A weather line without a period must be that first push, and it may only come while one
        // station has been seen.
        if (!m.hasMatch()) {
          QVERIFY2(line.contains(QLatin1String(" weather ") + stations.last() + QLatin1String(" push ")), qPrintable(line));
          QCOMPARE(stations.size(), 1);
          continue;
        }
        QCOMPARE(m.captured(1), stations.last());
        const int n = m.captured(2).toInt();
        // A period 60 outside any transition is a lone push. It is skipped so that it does not
        // break the count.
        if (n == 60 && next_period == 0) continue;  // the push that removes a vanished second layer
        QCOMPARE(n, next_period);
        // Period n falls n − 1 seconds after the change: with a change at 1200 s, period 1 comes
        // at 1200 and period 60 at 1259.
        QCOMPARE(seconds(line), changed_at + n - 1);
        // Period 60 ends the transition and counts it. Any other period moves the expected number
        // on by one.
        if (n == 60) {
          next_period = 0;
          ++transitions;
        } else {
          ++next_period;
        }
      } else if (line.contains(QLatin1String(" vary "))) {
        // A vary line names its station in the third field, which must be the station currently in
        // use.
        QCOMPARE(line.section(u' ', 2, 2), stations.last());
      }
    }
    QVERIFY2(stations.size() >= 4, qPrintable(stations.join(u' ')));
    QCOMPARE(stations.first(), QStringLiteral("KATL"));
    QCOMPARE(stations.last(), QStringLiteral("KRIC"));
    // Every change after the first station ran one full transition.
    QCOMPARE(transitions, stations.size() - 1);
    QVERIFY(!r.lines.filter(QLatin1String(" vary ")).isEmpty());
  }

  void flies_the_shipped_plan_to_its_last_point() {
    QTemporaryDir home;
    // QSend=True is added to the same settings used for the route flight.
    test::write_file(home.filePath(QStringLiteral("sv98.par")),
                     "SwitchDist=5\r\nUOM=U\r\nDescend=1800\r\nMinutes=2\r\nQSend=True\r\n");
    // The sample plan reaches the program folder on its first start.
    const Run r = fly(home, {"--plan", home.filePath(QStringLiteral("katl-kord.fpl"))});
    QCOMPARE(r.status, 0);
    // The first send line names the plan's departure and its eight points to follow, and there are
    // eight switches in all.
    QVERIFY(r.lines.filter(QLatin1String(" send ")).first().endsWith(
        QLatin1String("send Hartsfield Jackson Atla (KATL), 8 points to follow")));
    QCOMPARE(r.lines.filter(QLatin1String(" switch to ")).size(), 8);
    QVERIFY2(r.lines.last().endsWith(QLatin1String("arrived at Chicago O'Hare Internat (KORD)")),
             qPrintable(r.lines.last()));
    // The plan's Mach speed hold is sent as it stands.
    QVERIFY(!r.lines.filter(QLatin1String("mach=0.78")).isEmpty());
  }

  // A new program folder has no settings file: its units are U.S., so the
  // plan's altitude holds go to the autopilot.
  void a_new_folder_sends_the_plans_altitude_holds() {
    QTemporaryDir home;
    const Run r = fly(home, {"--plan", home.filePath(QStringLiteral("katl-kord.fpl"))});
    QCOMPARE(r.status, 0);
    // Both of the plan's altitude holds, 17000 and 33000, appear in what is sent.
    QVERIFY(!r.lines.filter(QLatin1String("alt=17000")).isEmpty());
    QVERIFY(!r.lines.filter(QLatin1String("alt=33000")).isEmpty());
  }

  void flies_through_the_plans_own_weather() {
    QTemporaryDir home;
    // --yes lets the plan's own weather load without stopping to ask, and its three stations are
    // processed.
    const Run r = fly(home, {"--plan", home.filePath(QStringLiteral("katl-kord-wx.fpl")), "--yes"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.lines.contains(QStringLiteral("[] Done Processing 3 stations.")));
    QStringList closest = r.lines.filter(QLatin1String(" closest "));
    // "0:01:00 closest 0000-..." is cut down to "0000". The closest stations must then follow one
    // another in this order.
    closest.replaceInStrings(QRegularExpression(QStringLiteral("^\\S+ closest (\\d{4})-.*$")), QStringLiteral("\\1"));
    QCOMPARE(closest, (QStringList{"0000", "0001", "0002"}));
    QVERIFY2(r.lines.last().endsWith(QLatin1String("arrived at Chicago O'Hare Internat (KORD)")),
             qPrintable(r.lines.last()));
  }

  // New reports for the station the aircraft is nearest to reach the
  // simulator, the report box and the gauge's marquee within the minute,
  // though the station stays the same.
  void new_weather_for_the_station_in_use_data() {
    QTest::addColumn<QString>("uom");
    // The metric row's mb=1013.21 differs from the U.S. row's 982.05 because the holds are read as
    // metres and the aircraft is then above 18000 feet.
    QTest::addColumn<QString>("pressure");  // sent: the station's below 18000 feet, the standard one above
    QTest::addColumn<QStringList>("report");
    QTest::newRow("U.S.") << "U" << " mb=982.05"
                          << QStringList{"Temperature is 14.", "Visibility is 2 miles.",
                                         "Reported barometer is 29.00."};
    // The plan's holds read as metres: the aircraft has climbed past 18000 feet.
    QTest::newRow("metric") << "M" << " mb=1013.21"
                            << QStringList{"Temperature is -10.", "Visibility is 3.2 Kilometres.",
                                           "Reported pressure is 0982."};
  }
  void new_weather_for_the_station_in_use() {
    QFETCH(QString, uom);
    QFETCH(QString, pressure);
    QFETCH(QStringList, report);
    test::FeedName feed;
    QTemporaryDir home;
    // The row's units are the only setting written.
    test::write_file(home.filePath(QStringLiteral("sv98.par")), "UOM=" + uom.toLatin1() + "\r\n");
    // M10 is −10 °C, which the U.S. row shows as 14. 2SM becomes 3.2 kilometres in the metric row.
    // A2900 is 29.00 inches, which is 982.05 millibars and 0982 in the metric report.
    const QString katl = test::write_file(home.filePath(QStringLiteral("katl.txt")),
                                          "KATL 131200Z 09030KT 2SM OVC005 M10/M12 A2900\r\n");
    // The flight starts on metar.txt's weather, and the new KATL report is imported 300 s into a
    // six-minute flight.
    const Run r = fly(home, {"--plan", "katl-kord.fpl", "--weather", "metar.txt", "--import-at", "300", katl,
                             "--minutes", "6", "--gauge"});
    QCOMPARE(r.status, 0);
    const qsizetype imported = r.lines.indexOf(QStringLiteral("0:05:00 import ") + katl);
    QVERIFY2(imported > 0, qPrintable(r.lines.join(u'\n')));
    // KATL was already the closest station before the import, so the new report replaces the
    // weather of the station in use.
    QVERIFY(r.lines.mid(0, imported).contains(QStringLiteral("0:01:00 closest KATL-HARTSFIELD-JACKSON ATLANTA, GA")));
    QVERIFY(r.lines.mid(imported).filter(QLatin1String(" closest ")).isEmpty());  // the station stays

    const QStringList pushed = r.lines.mid(imported).filter(QLatin1String(" weather KATL "));
    QVERIFY2(!pushed.isEmpty(), qPrintable(r.lines.mid(imported).join(u'\n')));
    // The push comes within 360 s, which is before the six-minute flight stops.
    QVERIFY(seconds_of(pushed.first()) <= 360);
    for (const QString& value : QStringList{" vis=2 ", pressure, " w0=30@90 ", " t0=14"})
      QVERIFY2(pushed.first().contains(value), qPrintable(pushed.first()));

    const QStringList box = r.lines.mid(imported).filter(QLatin1String(" report KATL REPORT"));
    QVERIFY(!box.isEmpty() && seconds_of(box.first()) <= 360);
    for (const QString& phrase : report) QVERIFY2(box.first().contains(phrase), qPrintable(box.first()));
    // The marquee is read from the second the report box was written, so its sentence must hold
    // the report's first phrase.
    QVERIFY2(marquee_from(r.lines, seconds_of(box.first())).contains(report.first()),
             qPrintable(marquee_from(r.lines, seconds_of(box.first()))));
  }

  void import_at_needs_seconds_and_a_file_data() {
    QTest::addColumn<QStringList>("tail");
    // Each row leaves out or replaces part of "--import-at SECONDS FILE", and all of them get the
    // same one-line refusal.
    QTest::newRow("no file") << QStringList{"--import-at", "300"};
    QTest::newRow("no seconds") << QStringList{"--import-at", "katl.txt"};
    QTest::newRow("negative seconds") << QStringList{"--import-at", "-5", "katl.txt"};
    QTest::newRow("an option for the file") << QStringList{"--import-at", "300", "--minutes", "1"};
  }
  void import_at_needs_seconds_and_a_file() {
    QFETCH(QStringList, tail);
    QTemporaryDir home;
    const Run r = fly(home, QStringList{"--route", test::fixture(QStringLiteral("mainwin/carolinas.route"))} + tail);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.lines, QStringList{"svdrive fly: --import-at takes SECONDS and FILE"});
  }

  // An import that loads nothing, or never comes, fails the command; the
  // import's own box says why.
  void an_import_that_loads_nothing_is_told_data() {
    // A null array means no file is written. QByteArray("") is not null, so the empty-file row
    // does write a file with no bytes.
    QTest::addColumn<QByteArray>("reports");  // null: no file
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("box");
    QTest::newRow("a missing file") << QByteArray() << "60" << "svdrive fly: bad.txt was not imported"
                                    << "Weather File";
    QTest::newRow("no reports") << QByteArray("THIS FILE HOLDS NO WEATHER\r\n") << "60"
                                << "svdrive fly: bad.txt was not imported" << "No weather has been loaded.";
    QTest::newRow("an empty file") << QByteArray("") << "60" << "svdrive fly: bad.txt was not imported"
                                   << "No weather has been loaded.";
    // 6000 s lies past the two-minute flight, so the import never runs. With an empty box, the box
    // check below passes at once.
    QTest::newRow("after the flight") << QByteArray("") << "6000"
                                      << "svdrive fly: bad.txt was not imported: the flight ended first" << "";
  }
  void an_import_that_loads_nothing_is_told() {
    QFETCH(QByteArray, reports);
    QFETCH(QString, at);
    QFETCH(QString, told);
    QFETCH(QString, box);
    QTemporaryDir home;
    if (!reports.isNull()) test::write_file(home.filePath(QStringLiteral("bad.txt")), reports);
    const Run r = fly(home, {"--plan", "katl-kord.fpl", "--import-at", at, "bad.txt", "--minutes", "2"});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.lines.contains(told), qPrintable(r.lines.join(u'\n')));
    QVERIFY2(box.isEmpty() || !r.lines.filter(box).isEmpty(), qPrintable(r.lines.join(u'\n')));
  }

  // A point on the equator or the prime meridian is flown to like any other.
  void flies_to_points_at_0_data() {
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<QString>("at_0");
    QTest::addColumn<QString>("last");
    // EQ2 lies on the equator and is the last point. In the other row M2 lies on the prime
    // meridian in mid-route, so the steering toward it is checked before one more switch.
    QTest::newRow("equator") << QByteArray("EQ0, 2.0, 9.5, 5000, 250\r\nEQ1, 1.0, 10.0, 5000, 250\r\n"
                                           "EQ2, 0.0, 10.5, 5000, 250\r\n")
                             << "EQ2" << "EQ2";
    QTest::newRow("prime meridian") << QByteArray("M1, 51.0, -1.0, 5000, 250\r\nM2, 51.5, 0.0, 5000, 250\r\n"
                                                  "M3, 52.0, 1.0, 5000, 250\r\n")
                                    << "M2" << "M3";
  }
  void flies_to_points_at_0() {
    QFETCH(QByteArray, route);
    QFETCH(QString, at_0);
    QFETCH(QString, last);
    QTemporaryDir home;
    const Run r = fly(home, {"--route", test::write_file(home.filePath(QStringLiteral("zero.route")), route)});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.lines.last().endsWith(" arrived at " + last), qPrintable(r.lines.last()));
    // Steered to it until it was near: the last distance shown before the
    // switch is the switching distance (5) and at most a tick's way more.
    const QRegularExpression dist(QStringLiteral(" dist=(\\d+) "));
    QList<int> shown;
    // Lines of the form "stamp name pos=" are the ticks steered toward that point.
    const QRegularExpression steering(QStringLiteral("^\\S+ ") + at_0 + QStringLiteral(" pos="));
    for (const QString& line : r.lines.filter(steering)) shown << dist.match(line).captured(1).toInt();
    QVERIFY(shown.size() > 10);
    // The smallest distance is checked, not the last one. More than ten steering lines show the
    // point was flown toward for a while, not skipped.
    QVERIFY2(*std::min_element(shown.cbegin(), shown.cend()) <= 6, qPrintable(QString::number(shown.size())));
  }

  // "blue.txt" in the program folder gives the gauge its blue display, as the program's start does.
  void the_blue_marker_reaches_the_gauge_data() {
    QTest::addColumn<bool>("blue");
    QTest::addColumn<QString>("colour_set");
    QTest::newRow("without") << false << "7=0";
    QTest::newRow("with blue.txt") << true << "7=1";
  }
  void the_blue_marker_reaches_the_gauge() {
    QFETCH(bool, blue);
    QFETCH(QString, colour_set);
    test::FeedName feed;
    QTemporaryDir home;
    // The file is written empty, so only its presence can make the difference.
    if (blue) test::write_file(home.filePath(QStringLiteral("blue.txt")), "");
    const Run r = fly(home, {"--route", test::fixture(QStringLiteral("mainwin/carolinas.route")), "--minutes", "1",
                             "--gauge"});
    QCOMPARE(r.status, 0);
    const QStringList slot_lines = r.lines.filter(QLatin1String(" slots "));
    // Only the last slots line is checked: the colour set must end it by the end of the minute.
    QVERIFY2(!slot_lines.isEmpty() && slot_lines.last().endsWith(colour_set), qPrintable(slot_lines.join(u'\n')));
  }

  void a_bad_plan_flies_nothing() {
    QTemporaryDir home;
    const QString file = test::write_file(home.filePath(QStringLiteral("bad.fpl")), "A|34|-84|9000\r\n");
    const Run r = fly(home, {"--plan", file});
    QCOMPARE(r.status, 1);  // a plan that cannot be flown, not a wrong command line
    QVERIFY(r.lines.last().contains(QLatin1String("bad.fpl cannot be loaded: line 1")));
    // Giving a plan and a route together is a wrong command line, so it gets status 2 rather than
    // 1.
    QCOMPARE(fly(home, {"--plan", file, "--route", file}).status, 2);
  }

  void stops_after_the_minutes_given() {
    QTemporaryDir home;
    const Run r = fly(home, {"--route", test::fixture(QStringLiteral("mainwin/carolinas.route")), "--minutes", "1"});
    QCOMPARE(r.status, 0);
    // One tick every five seconds gives 60 / 5 = 12 positions in one minute.
    QCOMPARE(r.lines.filter(QLatin1String(" pos=")).size(), 12);
    QCOMPARE(r.lines.last(), QStringLiteral("0:01:00 stopped before ODF"));
  }

  void bad_route_lists_fly_nothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // A file holding only a comment has no point in it.
    QTest::newRow("empty") << QByteArray("# nothing\r\n") << "holds no point";
    QTest::newRow("four fields") << QByteArray("A, 34, -84, 9000, 250\r\nB, 35, -83, 9000\r\n")
                                 << "line 2: expected name, latitude, longitude, altitude, speed";
    QTest::newRow("latitude beyond 90") << QByteArray("A, 94, -84, 9000, 250\r\n")
                                        << "line 1: the latitude is not a number from -90 to 90";
    QTest::newRow("speed not a number") << QByteArray("\r\nA, 34, -84, 9000, fast\r\n")
                                        << "line 2: the speed hold is not a number";
  }
  void bad_route_lists_fly_nothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir home;
    const QString file = test::write_file(home.filePath(QStringLiteral("bad.route")), content);
    const Run r = fly(home, {"--route", file});
    QCOMPARE(r.status, 2);
    // A refused route file prints exactly one line, the reason, and flies nothing.
    QCOMPARE(r.lines.size(), 1);
    QVERIFY2(r.lines.first().contains(message), qPrintable(r.lines.first()));
  }

  void missing_route_or_bad_numbers_are_refused() {
    QTemporaryDir home;
    // No route at all, a route file that does not exist and a zero-minute limit are each refused
    // with status 2.
    QCOMPARE(fly(home, {}).status, 2);
    QCOMPARE(fly(home, {"--route", home.filePath("none.route")}).status, 2);
    QCOMPARE(fly(home, {"--route", test::fixture(QStringLiteral("mainwin/carolinas.route")), "--minutes", "0"}).status,
             2);
  }
};

QTEST_MAIN(TestDriveFly)
#include "tst_drive_fly.moc"

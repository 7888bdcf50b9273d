// The plan file reader and writer: round trips of every section, the exact
// bytes written, what a hand-written file may hold, and the faults a reader
// reports with their lines.
#include "planning/plan_file.h"
#include "shared/num.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QFile>
#include <QTest>

using namespace sv;

// Registering PlanFile as a metatype is what lets it serve as a QTest data column, so
// round_trips_data can add it and round_trips can fetch it.
Q_DECLARE_METATYPE(sv::PlanFile)

namespace {

PlanPoint point(const char* name, double lat, double lon, const char* alt, double spd) {
  return {QLatin1String(name), lat, lon, QLatin1String(alt), plan_speed_text(spd), QString(alt).toDouble(), spd};
}

// Values go to columns 1 upward in list order, the key being held apart. Columns past the list's
// length keep their defaults.
PlanWxEntry entry(const QString& key, std::initializer_list<double> values) {
  PlanWxEntry e;
  e.key = key;
  int k = 1;
  for (double v : values) e.value(k++) = v;
  return e;
}

// What a reader gives back, as text, so that two plans compare in one line each.
QStringList described(const PlanFile& p) {
  // Points, weather, ATC records, then alternates. Order within each section is kept, so a list
  // comparison also checks order. A null alternates list and an empty one both add no lines.
  QStringList out;
  for (const PlanPoint& x : p.points)
    out << QStringLiteral("P %1|%2|%3|%4|%5|%6|%7")
               .arg(x.name, num::str(x.lat), num::str(x.lon), x.alt, x.spd, num::str(x.alt_value), num::str(x.spd_value));
  for (const PlanWxEntry& e : p.weather) {
    QStringList v{e.key};
    for (int k = 1; k < kPlanWxColumns; ++k) v << num::str(e.number(k));
    out << QStringLiteral("W ") + v.join(u',');
  }
  for (const PlanAtcRecord& r : p.atc) out << QStringLiteral("A %1|%2|%3").arg(r.name).arg(r.distance).arg(r.message);
  if (p.alternates)
    for (const LatLon& a : *p.alternates) out << QStringLiteral("L %1|%2").arg(num::str(a.lat), num::str(a.lon));
  return out;
}

// The keys begin 0000 and 0001, and the repeated-identifier fault below quotes 0000 for key 0000A.
// Fractions such as 0.0625 and 15000.5 check that non-whole values survive the round trip.
const PlanWxEntry kWx0 = entry(QStringLiteral("0000KATL"), {33.6366666666667, -84.4280555555556, 3, 4000, 6000, 0, 0, 0,
                                                            8, 220, 3000, 0.0625, 0, -5, 29.92});
const PlanWxEntry kWx1 = entry(QStringLiteral("0001Choo Choo        (GQO)"),
                               {-34.96138888, 151.1533333333333, 8, 15000.5, 16000, 2, 2500, 3500, 12, 350, 3000, 100,
                                7, 27, 30});

}  // namespace

class TestPlanFile : public QObject {
  Q_OBJECT
 private slots:
  // Each optional section appears alone and then all together. The ATC rows include an all-empty
  // record, and "every section" holds a present but empty alternates list.
  void round_trips_data() {
    QTest::addColumn<PlanFile>("plan");
    const QList<PlanPoint> points{point("KATL", 33.6366666666667, -84.4280555555556, "3000", 250),
                                  point("Choo Choo        (GQO)", -34.9613888888889, 151.153333333333, "33000", 0.78),
                                  point("W0", 0.000012345678901234, -179.999999999999, "-200", 0.8)};
    PlanFile plain{points, {}, {}, {}};
    PlanFile weather{points, {kWx0, kWx1}, {}, {}};
    PlanFile one_entry{points, {kWx0}, {}, {}};
    PlanFile atc{points, {}, {{"KATL", 10, "Contact, the tower"}, {"", 0, ""}}, {}};
    PlanFile alternates{points, {}, {}, QList<LatLon>{{33.5, -84.25}, {-12.125, 45}}};
    PlanFile all{points, {kWx0, kWx1}, {{"Choo Choo        (GQO)", -3, "Descend now"}}, QList<LatLon>{}};
    QTest::newRow("plan lines only") << plain;
    QTest::newRow("weather") << weather;
    QTest::newRow("one weather entry") << one_entry;
    QTest::newRow("atc") << atc;
    QTest::newRow("alternates") << alternates;
    QTest::newRow("every section") << all;
  }
  void round_trips() {
    QFETCH(PlanFile, plan);
    // Round trips only make sense for plans the writer accepts, so each row must have no fault.
    QVERIFY(plan_file_fault(plan).isEmpty());
    const QStringList lines = plan_file_lines(plan);
    const PlanRead read = parse_plan_lines(lines);
    QVERIFY2(read.ok(), qPrintable(read.message()));
    QCOMPARE(described(read.plan), described(plan));
    // Writing the read plan again must give the same lines, so reading keeps everything the writer
    // formats.
    QCOMPARE(plan_file_lines(read.plan), lines);
  }

  void writes_the_exact_lines() {
    PlanFile p{{point("A", 33.6366666666667, -84.4280555555556, "3000", 0.8), point("B", 1, -2.5, "0", 250)},
               {kWx0, kWx1},
               {},
               {}};
    const QStringList lines = plan_file_lines(p);
    // The count line after "Weather" holds the last entry index, not the count: two entries write
    // " 1 ".
    QCOMPARE(lines.mid(0, 5), (QStringList{"A|33.6366666666667|-84.4280555555556|3000|0.8", "B|1|-2.5|0|250", "Weather",
                                           " 1 ", "0000KATL"}));
    // 2 point lines, the "Weather" and count lines, and 2 entries of 16 lines each (key plus 15
    // values) give 36.
    QCOMPARE(lines.size(), 2 + 2 + 32);
    // Numbers are written with a trailing blank, and with a leading blank unless a minus sign
    // takes its place: " 33.6366666666667 " but "-84.4280555555556 ".
    QCOMPARE(lines.mid(5, 15), (QStringList{" 33.6366666666667 ", "-84.4280555555556 ", " 3 ", " 4000 ", " 6000 ",
                                            " 0 ", " 0 ", " 0 ", " 8 ", " 220 ", " 3000 ", " 0.0625 ", " 0 ", "-5 ",
                                            " 29.92 "}));
    // The weather builder's pressure text goes out as it is.
    p.weather[0].value(15) = QStringLiteral("30.00");
    // Index 19 is value 15 of entry 0, its key being at index 4. Text stored into a value is
    // written unpadded.
    QCOMPARE(plan_file_lines(p)[19], QStringLiteral("30.00"));

    test::TestContext t;
    const QString path = t.folder.path(QStringLiteral("p.fpl"));
    PlanPoint zurich = point("Z", 47.5, 8.5, "5000", 250);
    zurich.name = QStringLiteral("Zürich");  // in the system's code page: one byte
    // The written file ends its line with CRLF and encodes this name in one byte per character.
    QVERIFY(write_plan_file(path, {{zurich}, {}, {}, {}}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Z\xfcrich|47.5|8.5|5000|250\r\n"));
  }

  void shipped_samples_read_and_write_back_byte_for_byte_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entries");
    QTest::newRow("route") << "katl-kord.fpl" << 0;
    QTest::newRow("route with weather") << "katl-kord-wx.fpl" << 3;
  }
  void shipped_samples_read_and_write_back_byte_for_byte() {
    QFETCH(QString, name);
    QFETCH(int, entries);
    QFile f(QStringLiteral(":/data/home/") + name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Decoding, splitting and re-encoding with CRLF must reproduce the bytes exactly, so the
    // writer's padding and line endings match the shipped samples.
    const PlanRead read = parse_plan_lines(text::split_lines(text::decode_1252(bytes)));
    QVERIFY2(read.ok(), qPrintable(read.message()));
    // Both samples hold 9 points. Only their weather sections differ.
    QCOMPARE(read.plan.points.size(), 9);
    QCOMPARE(read.plan.weather.size(), entries);
    QByteArray written;
    for (const QString& line : plan_file_lines(read.plan)) written += text::encode_1252(line) + "\r\n";
    QCOMPARE(written, bytes);
  }

  void reads_a_hand_written_file() {
    // The fixture's loose formatting reads into these exact values. It has no alternates, so no L
    // line appears.
    const PlanRead read = read_plan_file(test::fixture(QStringLiteral("planning/hand_written.fpl")));
    QVERIFY2(read.ok(), qPrintable(read.message()));
    QCOMPARE(described(read.plan),
             (QStringList{"P KATL|33.64|-84.43|3000|0.8|3000|0.8",
                          "W 0000KATL,33.64,-84.43,3,4000,6000,0,0,0,8,220,3000,0.75,0,-5,30",
                          "A KATL, the field|10|Contact the tower"}));
  }

  void atc_fields_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("records");
    // Counts are last indices here too: 1 means two records. A record may sit on one
    // comma-separated line, with optional quotes that can hold commas and blanks trimmed, or have
    // each field on its own line.
    QTest::newRow("one record a line") << QStringList{"1", "\"A\",5,\"One, two\"", "B , 7 ,Three"}
                                       << QStringList{"A A|5|One, two", "A B|7|Three"};
    QTest::newRow("a field a line") << QStringList{"0", "KATL", " 12", "\"Hello\""} << QStringList{"A KATL|12|Hello"};
    QTest::newRow("empty fields") << QStringList{"0", ",0,"} << QStringList{"A |0|"};
    // Plan lines may follow the ATC records. described still lists points first.
    QTest::newRow("plan lines go on after it")
        << QStringList{"0", "X,1,Y", "P|1|2|3|4"} << QStringList{"P P|1|2|3|4|3|4", "A X|1|Y"};
  }
  void atc_fields() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, records);
    // Each row's lines follow an "ATC" header, so the first of them is the record count.
    const PlanRead read = parse_plan_lines(QStringList{"ATC"} + lines);
    QVERIFY2(read.ok(), qPrintable(read.message()));
    QCOMPARE(described(read.plan), records);
  }

  void alternate_lines_are_no_plan_points() {
    // After "Alternate Section", lines are read as lat|lon. "B|1|2|3|4" is not taken as a point,
    // and "bad" raises no fault.
    const PlanRead read = parse_plan_lines({"A|1|2|3|4", "Alternate Section", "33.5|-84.25", "B|1|2|3|4", "bad"});
    QVERIFY(read.ok());
    QCOMPARE(described(read.plan), (QStringList{"P A|1|2|3|4|3|4", "L 33.5|-84.25"}));
  }

  void faults_name_their_line_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QByteArray good = "A|34|-84|9000|250\r\n";
    const QByteArray wx_head = good + "Weather\r\n 1 \r\n0000A\r\n";
    QByteArray one_block = "0000A\r\n";
    // Key plus 15 values, 16 lines in all, matching one written entry.
    for (int k = 1; k < 16; ++k) one_block += " 1 \r\n";
    QTest::newRow("missing field") << good + "B|35|-83|9000\r\n" << "line 2: this is not a plan line";
    QTest::newRow("latitude not a number") << good + "B|3S|-83|9000|250\r\n"
                                           << "line 2: the latitude is not a number from -90 to 90";
    QTest::newRow("longitude beyond 180") << QByteArray("B|35|-183|9000|250\r\n")
                                          << "line 1: the longitude is not a number from -180 to 180";
    QTest::newRow("altitude not whole") << QByteArray("B|35|-83|high|250\r\n") << "line 1: the altitude hold is not a number";
    QTest::newRow("speed not a number") << QByteArray("B|35|-83|9000|fast\r\n") << "line 1: the speed hold is not a number";
    QTest::newRow("weather count above the blocks")
        << good + "Weather\r\n 1 \r\n" + one_block << "line 19: the file ends inside weather entry 1";
    QTest::newRow("weather count not a number") << good + "Weather\r\nmany\r\n"
                                                << "line 3: the Weather count is not a whole number from 0 to 200";
    QTest::newRow("weather count above 200") << good + "Weather\r\n 201 \r\n"
                                             << "line 3: the Weather count is not a whole number from 0 to 200";
    QTest::newRow("weather value not a number") << wx_head + " 1 \r\n x \r\n"
                                                << "line 6: value 2 of weather entry 0 is not a number";
    QTest::newRow("repeated weather identifier")
        << good + "Weather\r\n 1 \r\n" + one_block + one_block << "line 20: weather entry 1 repeats the identifier 0000";
    QTest::newRow("truncated ATC record") << good + "ATC\r\n1\r\nA,5,Hello\r\nB,6\r\n"
                                          << "line 5: the file ends inside ATC record 1";
    QTest::newRow("ATC distance not a number") << good + "ATC\r\n0\r\nA\r\nfar\r\nHello\r\n"
                                               << "line 5: the distance of ATC record 0 is not a whole number";
    // The explicit length of 21 keeps the bytes after the embedded zeros.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01|\xff\xfe", 21) << "line 1: this is not a plan line";
  }
  void faults_name_their_line() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const PlanRead read = parse_plan_lines(text::split_lines(text::decode_1252(content)));
    QVERIFY(!read.ok());
    QVERIFY2(read.message().startsWith(message), qPrintable(read.message()));
    // A fault discards every point, even points on good lines before it.
    QVERIFY(read.plan.points.isEmpty());
  }

  void more_than_2001_points_are_refused() {
    QStringList lines;
    for (int i = 0; i < kRouteRows; ++i) lines << QStringLiteral("P%1|1|2|3|4").arg(i);
    QVERIFY(parse_plan_lines(lines).ok());
    lines << QStringLiteral("X|1|2|3|4");
    QCOMPARE(parse_plan_lines(lines).message(), QStringLiteral("line 2002: a plan holds at most 2001 points"));
  }

  void what_cannot_be_written_is_refused() {
    test::TestContext t;
    const QString path = t.folder.path(QStringLiteral("p.fpl"));
    // The old content shows that a refused write leaves the existing file untouched.
    t.put(QStringLiteral("p.fpl"), "old\r\n");
    QString error;
    // A name holding the field separator cannot be written, and the error quotes that name.
    QVERIFY(!write_plan_file(path, {{point("A|B", 1, 2, "0", 0)}, {}, {}, {}}, &error));
    QVERIFY2(error.contains(QLatin1String("\"A|B\"")), qPrintable(error));
    // A double quote inside an ATC message is refused in the same way, and the file still holds
    // "old".
    QVERIFY(!write_plan_file(path, {{point("A", 1, 2, "0", 0)}, {}, {{"X", 1, "say \"hi\""}}, {}}, &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old\r\n"));
  }
};

// The moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPlanFile)
#include "tst_plan_file.moc"

// The new-navaid entry: the coordinate texts and positions of the boxes, the
// WPS row and store entry of Add to Database, and the temporary waypoints.
#include "plan_editor_fixture.h"
#include "planning/new_navaid.h"
#include "shared/wps_coords.h"

#include <QTest>

using namespace sv;

namespace {

// Sets only the name and the kind; every coordinate, hemisphere and frequency box keeps the
// default of a fresh NewNavaid, so each caller fills in just the boxes its case needs.
NewNavaid navaid(const QString& name, const QString& type) {
  NewNavaid n;
  n.NNName = name;
  n.NNType = type;
  return n;
}

}  // namespace

class TestNewNavaid : public QObject {
  Q_OBJECT
 private slots:
  // The eight boxes are latitude degrees, minutes, seconds and hemisphere, then the same four for
  // longitude. Each box is padded to two digits, three for longitude degrees, so 4,5,6 gives
  // "040506". The position is degrees plus minutes/60 plus seconds/3600, negated for S or W: -(4 +
  // 5/60 + 6/3600) = -4.085. An empty minutes box counts as 00. Minutes of 75 are kept as typed in
  // the text yet still add 75/60 to the position: 10 + 1.25 = 11.25.
  void coordinate_texts_and_positions_data() {
    QTest::addColumn<QStringList>("boxes");  // NNL1 NNL2 NNL3 NNLP NNO1 NNo2 nno3 nnop
    QTest::addColumn<QString>("lat_text");
    QTest::addColumn<QString>("lon_text");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::newRow("start texts") << QStringList{"00", "00", "00", "N", "000", "00", "00", "W"} << "000000"
                                 << "0000000" << 0.0 << 0.0;
    QTest::newRow("south west, short boxes") << QStringList{"4", "5", "6", "S", "7", "8", "9", "W"} << "040506"
                                             << "0070809" << -4.085 << -7.1358333333;
    QTest::newRow("empty minutes") << QStringList{"47", "", "30", "N", "122", "18", "30", "E"} << "470030"
                                   << "1221830" << 47.0083333333 << 122.3083333333;
    QTest::newRow("75 minutes") << QStringList{"10", "75", "00", "N", "010", "75", "00", "E"} << "107500"
                                << "0107500" << 11.25 << 11.25;
  }
  // One data row per run: the WPS row's two texts must match exactly, while the position only has
  // to come within 1e-9 degrees, because values such as 30/3600 cannot be held exactly in a
  // double.
  void coordinate_texts_and_positions() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, lat_text);
    QFETCH(QString, lon_text);
    QFETCH(double, lat);
    QFETCH(double, lon);
    NewNavaid n = navaid(QStringLiteral("P"), QStringLiteral("Waypoint"));
    // The comma operator chains the four assignments per coordinate in box order, so boxes[0..3]
    // feed latitude and boxes[4..7] feed longitude.
    n.NNL1 = boxes[0], n.NNL2 = boxes[1], n.NNL3 = boxes[2], n.NNLP = boxes[3];
    n.NNO1 = boxes[4], n.NNo2 = boxes[5], n.nno3 = boxes[6], n.nnop = boxes[7];
    const WpsRow row = navaid_row(n);
    QCOMPARE(row.Lat, lat_text);
    QCOMPARE(row.Lon, lon_text);
    const auto pos = navaid_position(n);
    QVERIFY(pos);
    QVERIFY(qAbs(pos->lat - lat) < 1e-9 && qAbs(pos->lon - lon) < 1e-9);
  }

  // A single box holding letters is enough for navaid_position to return an empty optional, even
  // with every other box left at its default.
  void letters_in_a_box_give_no_position() {
    NewNavaid n;
    n.NNL2 = QStringLiteral("ab");
    QVERIFY(!navaid_position(n));
  }

  // The kind chooses the one-letter Type written to the row and to the store. Only VOR and NDB
  // carry the frequency text into the store's third column, and an empty kind gives an empty
  // letter rather than a refusal.
  void add_to_database_writes_the_row_and_the_store_entry_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("store_text");
    QTest::newRow("VOR") << "VOR" << "V" << "113.9";
    QTest::newRow("NDB") << "NDB" << "N" << "113.9";
    QTest::newRow("Airport") << "Airport" << "A" << "";
    QTest::newRow("Waypoint") << "Waypoint" << "W" << "";
    QTest::newRow("no kind") << "" << "" << "";
  }
  // Only the degree boxes are set, 33°30' and 84°, and the hemisphere boxes are left unset; the
  // expected row shows NS and WE both as -1 and the store position as 33.5, -84. The frequency
  // typed as "113.90" comes back as the number 113.9 and the store text "113.9".
  void add_to_database_writes_the_row_and_the_store_entry() {
    QFETCH(QString, type);
    QFETCH(QString, letter);
    QFETCH(QString, store_text);
    test::TestContext t;
    t.state.wps.current = WpsRow{};
    // The search's row is given a distinct name so the last check can show that adding a navaid
    // does not replace the current search result.
    t.state.wps.current->Name = QStringLiteral("FOUND");  // the search's row stays current
    NewNavaid n = navaid(QStringLiteral("NEWPT"), type);
    n.NNL1 = QStringLiteral("33"), n.NNL2 = QStringLiteral("30"), n.NNO1 = QStringLiteral("84");
    n.NNfreq = QStringLiteral("113.90");
    // With no answer scripted, the confirmation question goes through, and true means both the
    // table row and the store entry were written.
    QVERIFY(add_navaid_to_database(t.ctx, n));
    QCOMPARE(t.box.shown[0].text, QLatin1String(kModifyDatabaseQuestion));
    QCOMPARE(t.box.shown[0].buttons, Buttons::YesNo);
    QCOMPARE(t.box.texts().last(), QStringLiteral("NEWPT added to database."));
    const QList<WpsRow> rows = test::wps_table_rows(t.folder);
    QCOMPARE(rows.size(), 1);
    const WpsRow& r = rows[0];
    QCOMPARE((QStringList{r.Name, r.Group, QString::number(r.NS), r.Lat, QString::number(r.WE), r.Lon, r.Type}),
             (QStringList{"NEWPT", "UA", "-1", "333000", "-1", "0840000", letter}));
    QCOMPARE(*r.Frequency, 113.9);
    // The store entry lands at index 1 once WaypCount goes from 0 to 1, so the store's entries are
    // counted from 1.
    const WaypointStore& s = t.state.waypoints;
    QCOMPARE(s.WaypCount, 1);
    QCOMPARE(s.WaypText[1], (std::array<QString, 3>{letter, "NEWPT", store_text}));
    QCOMPARE(s.WaypPos[1][0], 33.5);
    QCOMPARE(s.WaypPos[1][1], -84.0);
    QCOMPARE(t.state.wps.current->Name, QStringLiteral("FOUND"));
  }

  // An empty message means nothing is compared after the refusal: answering No shows no error text
  // of its own.
  void add_to_database_refusals_change_nothing_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("answer no") << "no" << "";
    QTest::newRow("letters") << "letters"
                             << "An error occured adding to the database. The error is the latitude or longitude "
                                "boxes do not hold numbers.";
    QTest::newRow("frequency") << "frequency"
                               << "An error occured adding to the database. The error is the frequency is not a number.";
    QTest::newRow("long name") << "long name"
                               << "An error occured adding to the database. The error is the name is longer than 80 "
                                  "characters.";
    QTest::newRow("store full") << "store full"
                                << "The waypoint store is full at 50000 entries: no point can be added to it. Load "
                                   "the waypoints again with a smaller region first.";
  }
  // Each row spoils exactly one precondition on a navaid that is otherwise valid. Every refusal
  // returns false, leaves WaypCount where it was and writes no WPS row. "0x1" counts as not a
  // number, 81 characters is one over the 80 allowed, and a store already at kWaypCapacity refuses
  // before anything is written.
  void add_to_database_refusals_change_nothing() {
    QFETCH(QString, what);
    QFETCH(QString, message);
    test::TestContext t;
    NewNavaid n = navaid(QStringLiteral("NEWPT"), QStringLiteral("VOR"));
    if (what == u"no") t.box.answers = {kNo};
    if (what == u"letters") n.NNO1 = QStringLiteral("0x1");
    if (what == u"frequency") n.NNfreq = QStringLiteral("one-one-three");
    if (what == u"long name") n.NNName = QString(81, u'N');
    if (what == u"store full") t.state.waypoints.WaypCount = kWaypCapacity;
    const int before = t.state.waypoints.WaypCount;
    QVERIFY(!add_navaid_to_database(t.ctx, n));
    QCOMPARE(t.state.waypoints.WaypCount, before);
    QCOMPARE(test::wps_table_rows(t.folder).size(), 0);
    if (!message.isEmpty()) QCOMPARE(t.box.texts().last(), message);
  }

  // insert_temporary puts the point before the selected row 2 and add_temporary appends it. Both
  // copies take their altitude and speed from the AltHld and Speed boxes, 4000 and 180, while
  // fixture rows such as C keep 5000 and 250. Each call adds its own store entry, so the count
  // reaches 2, yet the WPS table keeps only the fixture's 10 rows and the plan is marked unsaved.
  void temporary_waypoints_go_into_store_and_plan() {
    test::EditorFixture f;
    f.plan({"A", "B", "C", "D", "E"});
    f.e().set_text(PlanEditor::AltHld, QStringLiteral("4000"));
    f.e().set_text(PlanEditor::Speed, QStringLiteral("180"));
    NewNavaid n = navaid(QStringLiteral("TMP"), QStringLiteral("Waypoint"));
    n.NNL1 = QStringLiteral("34"), n.NNLP = QStringLiteral("S"), n.NNO1 = QStringLiteral("150");
    n.nnop = QStringLiteral("E");
    f.e().select_row(2);
    f.e().insert_temporary(n);
    f.e().add_temporary(n);
    QCOMPARE(f.names(), (QStringList{"A", "B", "TMP", "C", "D", "E", "TMP"}));
    // The dump line is the name, altitude text and speed text, then after the bar the latitude,
    // longitude, altitude number and speed number.
    QCOMPARE(f.dump()[2], QStringLiteral("TMP 4000 180 | -34 150 4000 180"));
    QCOMPARE(f.dump()[3], QStringLiteral("C 5000 250 | 33 -82 5000 250"));
    const WaypointStore& s = f.t.state.waypoints;
    QCOMPARE(s.WaypCount, 2);
    QCOMPARE(s.WaypText[2], (std::array<QString, 3>{"W", "TMP", ""}));
    QCOMPARE(s.WaypPos[2][0], -34.0);
    QCOMPARE(test::wps_table_rows(f.t.folder).size(), 10);  // the fixture's own rows only
    QCOMPARE(f.e().PlanSaved(), int16_t(0));
  }

  // Only the Waypoint kind may be used as a temporary point: a VOR and an empty kind each beep
  // once and show kWaypointOnly. With no selected row, insert_temporary leaves the store
  // untouched, and a full store refuses before the plan gets the new row.
  void temporary_waypoint_refusals() {
    test::EditorFixture f;
    f.plan({"A"});
    int beeps = 0;
    f.e().beep = [&beeps] { ++beeps; };
    f.e().add_temporary(navaid(QStringLiteral("V1"), QStringLiteral("VOR")));
    f.e().add_temporary(navaid(QStringLiteral("V1"), QString()));
    QCOMPARE(beeps, 2);
    QCOMPARE(f.t.box.texts(), QStringList(2, QLatin1String(kWaypointOnly)));
    // Insert without a selected row: nothing, not even the store.
    f.e().select_row(-1);
    f.e().insert_temporary(navaid(QStringLiteral("W1"), QStringLiteral("Waypoint")));
    QCOMPARE(f.t.state.waypoints.WaypCount, 0);
    // A full store refuses before the plan changes.
    f.t.state.waypoints.WaypCount = kWaypCapacity;
    f.e().add_temporary(navaid(QStringLiteral("W1"), QStringLiteral("Waypoint")));
    QCOMPARE(f.names(), QStringList{"A"});
    QCOMPARE(f.t.state.waypoints.WaypCount, kWaypCapacity);
    QCOMPARE(f.t.box.texts().last(), store_full_message());
  }
};

QTEST_GUILESS_MAIN(TestNewNavaid)
#include "tst_new_navaid.moc"

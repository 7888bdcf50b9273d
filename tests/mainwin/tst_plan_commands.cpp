// The main window's plan Save and Load: the route, the confirmations, the
// ATC resets and slots, Quick Send and the career mask, the last step, and
// the faults that must leave the route and the weather as they were.
#include "mainwin/plan_commands.h"
#include "mainwin/route_commands.h"
#include "planning/plan_file.h"
#include "shared/num.h"
#include "shared/text_file.h"
#include "test_context.h"
#include "write_limit.h"

#include <QFile>
#include <QTest>

using namespace sv;

namespace {

// Two plan lines of the form name|lat|lon|alt|spd; ".8" and "250.0" read back as 0.8 and 250, as
// kKatl and kGqo show.
const QByteArray kTwoPoints = "KATL|33.64|-84.43|3000|.8\r\nGQO|34.9613888888889|-85.1533333333333|17000|250.0\r\n";

// One weather entry in the writer's own form, for a byte-for-byte save.
QByteArray one_entry(const char* key) {
  // " 0 " is the count line after the header, then the key and 15 numbers, one per line.
  QByteArray b = QByteArray("Weather\r\n 0 \r\n") + key + "\r\n";
  for (double v : {33.64, -84.43, 3.0, 4000.0, 6000.0, 0.0, 0.0, 0.0, 8.0, 220.0, 3000.0, 10.0, 0.0, 78.0, 30.02})
    b += num::print_form(v).toLatin1() + "\r\n";
  return b;
}

// Holds a TestContext and counts waypoint loads and career mask shows. It also keeps Text8 as it
// stood at the moment waypoints loaded, so tests can see the reset that comes first.
struct Plans {
  test::TestContext t;
  int waypoint_loads = 0;
  int masks = 0;
  QString text8_at_load;

  Plans() {
    t.hooks.Load_Waypoints = [this] {
      ++waypoint_loads;
      text8_at_load = t.zaz.text(Zaz::Text8);
    };
    t.hooks.show_career_mask = [this] { ++masks; };
  }
  // Puts the content in p.fpl, scripts the file dialog to pick it, sets the message box answers
  // and returns load_plan's result.
  bool load(const QByteArray& content, QList<int> answers = {}) {
    t.put(QStringLiteral("p.fpl"), content);
    t.files.answers = {t.folder.path(QStringLiteral("p.fpl"))};
    t.box.answers = answers;
    return load_plan(t.ctx);
  }
  // Instead of bytes it gives the marker text "(not saved)" or "(missing)", so a failed comparison
  // shows what went wrong.
  QByteArray save() {
    t.files.answers = {t.folder.path(QStringLiteral("out.fpl"))};
    if (!save_plan(t.ctx)) return "(not saved)";
    QFile f(t.folder.path(QStringLiteral("out.fpl")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  // Each row as "name alt-text spd-text | lat lon alt spd".
  QStringList rows() const {
    const Route& r = t.state.route;
    QStringList out;
    // When the on-screen lists and the Route count differ, a single error row is returned instead
    // of comparing values.
    if (t.zaz.RouteRows() != r.RouteCount) return {QStringLiteral("lists and Route out of step")};
    for (int i = 0; i < r.RouteCount; ++i)
      out << QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                 .arg(t.zaz.WaypLst()[i], t.zaz.AltLst()[i], t.zaz.SpdLst()[i], num::str(r.RouteLat[i]),
                      num::str(r.RouteLon[i]), num::str(r.RouteAlt[i]), num::str(r.RouteSpd[i]));
    return out;
  }
  QStringList atc() const {
    QStringList out;
    // Each slot is written as name|distance|message; an empty slot reads "|0|".
    for (const PlanAtcSlot& s : t.state.PlanAtc) out << QStringLiteral("%1|%2|%3").arg(s.name).arg(s.distance).arg(s.message);
    return out;
  }
  // An earlier plan's route, weather and messages.
  void earlier_plan() {
    // The number after "ATC" is one less than the records that follow: 0 here means one record.
    // This plan's weather is declined.
    QVERIFY(load("OLD|10|20|1000|100\r\nATC\r\n0\r\nOLD,5,Hello\r\n" + one_entry("0000OLD"), {kNo}));
    // The weather key, the count, LastStation and Text8 are set by hand, and the counters and
    // shown boxes are cleared, so each test measures only its own load.
    t.state.PlanWx[0].key = QStringLiteral("0000OLD");
    t.state.PlanWxCount = 1;
    t.zaz.set_text(Zaz::LastStation, QStringLiteral("KATL"));
    t.zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    waypoint_loads = 0;
    t.box.shown.clear();
  }
};

const QString kKatl = QStringLiteral("KATL 3000 0.8 | 33.64 -84.43 3000 0.8");
const QString kGqo = QStringLiteral("GQO 17000 250 | 34.9613888888889 -85.1533333333333 17000 250");

}  // namespace

class TestPlanCommands : public QObject {
  Q_OBJECT
 private slots:
  // A plan without weather asks no question. The load resets AtcState, the four part ratings and
  // ActiveDist to 0, but TotalRating keeps 70.
  void loads_plan_lines_into_the_route() {
    Plans p;
    p.t.state.atc.AtcState = 9;
    p.t.state.ratings = {3, 4, 5, 6, 70};
    p.t.state.leg.ActiveDist = 12;
    QVERIFY(p.load(kTwoPoints));
    QCOMPARE(p.rows(), (QStringList{kKatl, kGqo}));
    QCOMPARE(p.t.files.asked.size(), 1);
    QCOMPARE(p.t.files.asked[0].folder, p.t.folder.dir());
    QCOMPARE(p.t.files.asked[0].filter, QLatin1String(kPlanOpenFilter));
    QCOMPARE(p.t.state.PlanTitle, QStringLiteral("p.fpl"));
    QCOMPARE(p.t.state.atc.AtcState, 0);
    const FlightRatings& r = p.t.state.ratings;
    QCOMPARE(QList<int>({r.HdgRating, r.AltRating, r.SpdRating, r.MiscRating, r.TotalRating}), QList<int>({0, 0, 0, 0, 70}));
    QCOMPARE(p.t.state.leg.ActiveDist, 0);
    QCOMPARE(p.t.state.PlanWxLoaded, 0);
    QCOMPARE(p.waypoint_loads, 1);
    QVERIFY(p.t.box.shown.isEmpty());
  }

  // With an empty answer list the file dialog gives no file, so load_plan returns false. The ATC
  // reset still happens, but the route stays and no second waypoint load occurs.
  void cancel_still_resets_the_atc_flight() {
    Plans p;
    QVERIFY(p.load(kTwoPoints));
    p.t.state.atc.AtcState = 9;
    p.t.files.answers.clear();
    QVERIFY(!load_plan(p.t.ctx));
    QCOMPARE(p.t.state.atc.AtcState, 0);
    QCOMPARE(p.rows(), (QStringList{kKatl, kGqo}));
    QCOMPARE(p.waypoint_loads, 1);
  }

  // The weather question is an Information box defaulting to No. Yes replaces PlanWx, sets
  // PlanWxLoaded to -1, clears LastStation, runs the import and loads waypoints with Text8 already
  // reset to "0".
  void taking_the_weather_imports_it() {
    Plans p;
    p.earlier_plan();
    QVERIFY(p.load(kTwoPoints + one_entry("0000KATL") + "ATC\r\n0\r\nGQO,20,Descend\r\n", {kYes}));
    QCOMPARE(p.t.box.shown[0].text, QLatin1String(kCustomWeatherQuestion));
    QCOMPARE(p.t.box.shown[0].title, QStringLiteral("Proceed?"));
    QCOMPARE(p.t.box.shown[0].style.icon, Icon::Information);
    QCOMPARE(p.t.box.shown[0].style.default_answer, int(kNo));
    QCOMPARE(p.t.state.wx.MsgAnswer, kYes);
    QCOMPARE(p.t.state.PlanWxLoaded, -1);
    QCOMPARE(p.t.state.PlanWxCount, 1);
    QCOMPARE(p.t.state.PlanWx[0].key, QStringLiteral("0000KATL"));
    QCOMPARE(p.t.zaz.text(Zaz::LastStation), QString());
    // The import ran and rebuilt the store last.
    QCOMPARE(p.t.box.texts().last(), QStringLiteral("Done Processing 1 stations."));
    QCOMPARE(p.t.state.stations.StationCount(), 1);
    QCOMPARE(p.t.state.stations.at(1).Name, QStringLiteral("KATL"));
    QCOMPARE(p.waypoint_loads, 1);
    QCOMPARE(p.text8_at_load, QStringLiteral("0"));
    QCOMPARE(p.atc(), (QStringList{"GQO|20|Descend", "|0|", "|0|"}));
  }

  // No keeps the earlier weather, LastStation and Text8, but the route and ATC slots still come
  // from the new file, and only that one question is shown.
  void declining_the_weather_keeps_the_earlier_weather() {
    Plans p;
    p.earlier_plan();
    QVERIFY(p.load(kTwoPoints + one_entry("0000KATL") + "ATC\r\n0\r\nGQO,20,Descend\r\n", {kNo}));
    QCOMPARE(p.t.state.wx.MsgAnswer, kNo);
    QCOMPARE(p.t.state.PlanWxLoaded, 0);
    QCOMPARE(p.t.state.PlanWxCount, 1);
    QCOMPARE(p.t.state.PlanWx[0].key, QStringLiteral("0000OLD"));
    QCOMPARE(p.t.zaz.text(Zaz::LastStation), QStringLiteral("KATL"));
    QCOMPARE(p.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
    QCOMPARE(p.atc(), (QStringList{"GQO|20|Descend", "|0|", "|0|"}));
    QCOMPARE(p.rows(), (QStringList{kKatl, kGqo}));
    QCOMPARE(p.waypoint_loads, 1);
    QCOMPARE(p.t.box.shown.size(), 1);
  }

  void bad_files_change_nothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    // A weather block is the key plus 15 lines.
    QByteArray block = "0000A\r\n";
    for (int k = 1; k < 16; ++k) block += "1\r\n";
    QTest::newRow("missing field") << kTwoPoints + "B|35|-83|9000\r\n" << "line 3: this is not a plan line";
    QTest::newRow("latitude not a number") << QByteArray("B|N35|-83|9000|250\r\n") << "line 1: the latitude";
    QTest::newRow("weather count above its blocks") << kTwoPoints + "Weather\r\n 2 \r\n" + block
                                                    << "line 20: the file ends inside weather entry 1";
    // A record needs three comma fields; "GQO, 20" has two.
    QTest::newRow("truncated ATC record") << kTwoPoints + "ATC\r\n0\r\nGQO, 20\r\n"
                                          << "line 5: the file ends inside ATC record 0";
    QTest::newRow("empty file") << QByteArray() << "the file holds no plan line";
    // The explicit length of 20 keeps the zero bytes that a C string would stop at.
    QTest::newRow("binary file") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)
                                 << "line 1: this is not a plan line";
  }
  // Yes is scripted, yet the fault comes before any weather question. The only box is the "Error!"
  // one, and the route, ATC slots, weather, RouteWx and Text8 stay as earlier_plan left them, with
  // no waypoint load.
  void bad_files_change_nothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    Plans p;
    p.earlier_plan();
    const QStringList rows = p.rows();
    const QStringList atc = p.atc();
    QVERIFY(!p.load(content, {kYes}));
    QCOMPARE(p.t.box.shown.size(), 1);
    QCOMPARE(p.t.box.shown[0].title, QStringLiteral("Error!"));
    const QString text = p.t.box.shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("The flight plan p.fpl cannot be loaded: ") + fault), qPrintable(text));
    QVERIFY(text.endsWith(QLatin1String("The route and the weather are unchanged.")));
    QCOMPARE(p.rows(), rows);
    QCOMPARE(p.atc(), atc);
    QCOMPARE(p.t.state.PlanWxCount, 1);
    QCOMPARE(p.t.state.PlanWx[0].key, QStringLiteral("0000OLD"));
    QCOMPARE(p.t.state.RouteWx.size(), 1);
    QCOMPARE(p.t.zaz.text(Zaz::Text8), QStringLiteral("1"));
    QCOMPARE(p.waypoint_loads, 0);
  }

  void atc_slots_hold_only_the_last_plans_messages() {
    Plans p;
    // A count of 2 means three records.
    QVERIFY(p.load(kTwoPoints + "ATC\r\n2\r\nA,1,One\r\nB,2,Two\r\nC,3,Three\r\n"));
    QCOMPARE(p.atc(), (QStringList{"A|1|One", "B|2|Two", "C|3|Three"}));
    // Each field takes the first free place of its own kind.
    QVERIFY(p.load(kTwoPoints + "ATC\r\n1\r\nD,0,Four\r\nE,5,Five\r\n"));
    QCOMPARE(p.atc(), (QStringList{"D|5|Four", "E|0|Five", "|0|"}));
  }

  // With QSend "True", the first point, KATL, is sent to FWAYP and leaves the route list. Heading
  // hold and auto switch are then checked and their labels read "Yes".
  void quick_send_sends_and_couples() {
    Plans p;
    p.t.state.parms.QSend = QStringLiteral("True");
    QVERIFY(p.load(kTwoPoints));
    QCOMPARE(p.t.zaz.text(Zaz::FWAYP), QStringLiteral("KATL"));
    QCOMPARE(p.rows(), QStringList{kGqo});
    QCOMPARE(p.t.zaz.check(Zaz::UPDHDG), 1);
    QCOMPARE(p.t.zaz.text(Zaz::Label16), QStringLiteral("Yes"));
    QCOMPARE(p.t.zaz.check(Zaz::AutSwitch), 1);
    QCOMPARE(p.t.zaz.text(Zaz::Label17), QStringLiteral("Yes"));
    QCOMPARE(p.masks, 0);
  }

  // With ATC on and ATC_Mask 1 a question comes before the file dialog. No returns false, opens no
  // dialog and keeps AtcState at 9. Yes shows the mask once and sends KATL, but it unchecks the
  // heading hold set just before and leaves AutSwitch off.
  void career_mask_sends_once_and_leaves_the_autopilot_off() {
    Plans p;
    Parms& parms = p.t.state.parms;
    parms.ATCon = -1;
    parms.ATC_Mask = 1;
    parms.QSend = QStringLiteral("True");
    p.t.state.atc.AtcState = 9;
    QVERIFY(!p.load(kTwoPoints, {kNo}));
    QCOMPARE(p.t.box.texts(), QStringList{QLatin1String(kLoadInCareerMaskQuestion)});
    QCOMPARE(p.t.box.shown[0].style.default_answer, int(kNo));
    QCOMPARE(p.t.state.atc.AtcState, 9);
    QVERIFY(p.t.files.asked.isEmpty());

    p.t.box.shown.clear();
    p.t.zaz.set_check(Zaz::UPDHDG, 1);
    QVERIFY(p.load(kTwoPoints, {kYes}));
    QCOMPARE(p.masks, 1);
    QCOMPARE(p.t.zaz.text(Zaz::FWAYP), QStringLiteral("KATL"));
    QCOMPARE(p.rows(), QStringList{kGqo});
    QCOMPARE(p.t.zaz.check(Zaz::UPDHDG), 0);
    QCOMPARE(p.t.zaz.text(Zaz::Label16), QStringLiteral("No"));
    QCOMPARE(p.t.zaz.check(Zaz::AutSwitch), 0);
  }

  void save_writes_the_route_and_the_weather_it_came_with() {
    Plans p;
    // Written as "0.8" and "250" so the saved bytes can equal the input byte for byte.
    const QByteArray plan = "KATL|33.64|-84.43|3000|0.8\r\nGQO|34.9613888888889|-85.1533333333333|17000|250\r\n";
    // One entry taken over is written back whole.
    QVERIFY(p.load(plan + one_entry("0000KATL"), {kYes}));
    QCOMPARE(p.save(), plan + one_entry("0000KATL"));
    QCOMPARE(p.t.files.asked.last().filter, QLatin1String(kPlanSaveFilter));
    QVERIFY(p.t.files.asked.last().save);
    // A declined section still belongs to the route it came with.
    QVERIFY(p.load(plan + one_entry("0001GQO"), {kNo}));
    QCOMPARE(p.save(), plan + one_entry("0001GQO"));
    // Clear drops the route and the weather that came with it.
    clear_route(p.t.ctx);
    // After clear_route, save still writes a file, but an empty one, not the "(not saved)" marker.
    QCOMPARE(p.save(), QByteArray());
    // Reloads the declined weather, so there is earlier weather the next plan must not carry.
    QVERIFY(p.load(plan + one_entry("0001GQO"), {kNo}));
    // A plan without weather is saved without the earlier plan's.
    QVERIFY(p.load(plan + "ATC\r\n0\r\nA,1,B\r\nAlternate Section\r\n1|2\r\n"));
    // The earlier entry stays loaded, yet the save below leaves it out.
    QCOMPARE(p.t.state.PlanWxCount, 1);
    QCOMPARE(p.save(), plan);
  }

  void failed_save_keeps_the_old_file_and_says_so_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("full disk") << "full disk";
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("read-only plan file") << "read-only file";
  }
  // The old out.fpl must keep its bytes for each fault, and exactly one "Error!" box must be
  // shown.
  void failed_save_keeps_the_old_file_and_says_so() {
    QFETCH(QString, fault);
    Plans p;
    QVERIFY(p.load(kTwoPoints));
    const QString path = p.t.folder.path(QStringLiteral("out.fpl"));
    p.t.put(QStringLiteral("out.fpl"), "OLD|1|2|3|4\r\n");
    p.t.files.answers = {path};
    bool saved = true;
    if (fault == u"full disk") {
      // The limit holds only inside this block, for the save alone.
      test::WriteLimit limit(8);
      saved = save_plan(p.t.ctx);
    } else {
      // Marked read-only: honoured even for a user the system lets write anyway.
      const QString marked = fault == u"read-only folder" ? p.t.folder.dir() : path;
      const QFile::Permissions was = QFile::permissions(marked);
      QFile::setPermissions(marked, QFile::ReadOwner | QFile::ExeOwner);
      saved = save_plan(p.t.ctx);
      // Old permissions come back straight after the save, so the temporary folder can be removed.
      QFile::setPermissions(marked, was);
    }
    QVERIFY(!saved);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("OLD|1|2|3|4\r\n"));
    QCOMPARE(p.t.box.shown.size(), 1);
    QCOMPARE(p.t.box.shown[0].title, QStringLiteral("Error!"));
    QVERIFY2(p.t.box.shown[0].text.startsWith(QLatin1String("The flight plan could not be saved: ")),
             qPrintable(p.t.box.shown[0].text));
  }

  // The load used up the scripted dialog answer, so save_plan gets no path, returns false, writes
  // no file and shows nothing.
  void cancelled_save_writes_nothing() {
    Plans p;
    QVERIFY(p.load(kTwoPoints));
    QVERIFY(!save_plan(p.t.ctx));
    QVERIFY(!p.t.folder.exists(QStringLiteral("out.fpl")));
    QVERIFY(p.t.box.shown.isEmpty());
  }

  void weather_waits_for_another_import() {
    Plans p;
    p.earlier_plan();
    // Holding the slot stands for another import in progress. The whole load is then refused,
    // route included, not just the weather.
    const auto busy = p.t.slot.try_take();
    QVERIFY(!p.load(kTwoPoints + one_entry("0000KATL"), {kYes}));
    QVERIFY(p.t.box.texts().last().contains(QLatin1String("another Skyvane operation is in process")));
    QCOMPARE(p.rows(), QStringList{QStringLiteral("OLD 1000 100 | 10 20 1000 100")});
    QCOMPARE(p.t.state.PlanWx[0].key, QStringLiteral("0000OLD"));
    QCOMPARE(p.waypoint_loads, 0);
  }
};

QTEST_MAIN(TestPlanCommands)
#include "tst_plan_commands.moc"

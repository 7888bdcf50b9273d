// The plan editor's logic: its rows in step through every editing button,
// the full plan, the rows set aside by "<------", the saved mark and the Exit
// question, and Save and Load.
#include "plan_editor_fixture.h"
#include "shared/text_file.h"
#include "write_limit.h"

#include <QTest>

using namespace sv;

// Drives PlanEditor through test::EditorFixture, where f.find sets the current search result and
// f.dump prints each row's texts beside its stored numbers.
class TestPlanEditor : public QObject {
  Q_OBJECT
 private slots:
  // Insert keeps the selection on index 0, which now holds X. Rep. then swaps B at row 2 for D,
  // and Delete of row 3 (C) clears the selection to -1. The typed texts stay as entered, but the
  // numbers are whole: 2500.5 becomes 2500, 0.78 becomes 1, and 310.5 becomes 310, the halves
  // going to the even neighbour.
  void editing_buttons_keep_lists_and_arrays_in_step() {
    test::EditorFixture f;
    f.plan({"A", "B", "C"});
    QCOMPARE(f.e().PlanSaved(), int16_t(0));
    // Insert before row 0, then Rep. of the selected row, Delete of the last.
    f.find(QStringLiteral("X"));
    f.e().set_text(PlanEditor::AltHld, QStringLiteral("2500.5"));
    f.e().set_text(PlanEditor::Speed, QStringLiteral("0.78"));
    f.e().select_row(0);
    f.e().insert();
    QCOMPARE(f.names(), (QStringList{"X", "A", "B", "C"}));
    QCOMPARE(f.e().selected_row(), 0);
    f.e().select_row(2);
    f.find(QStringLiteral("D"));
    f.e().replace();
    f.e().select_row(3);
    f.e().remove();
    QCOMPARE(f.e().selected_row(), -1);
    QCOMPARE(f.dump(), (QStringList{"X 2500.5 0.78 | 33 -79 2500 1", "A 5000 250 | 33 -84 5000 250",
                                    "D 2500.5 0.78 | 33 -81 2500 1"}));
    // Modify ALT and Modify Speed change the selected row's text and number only.
    f.e().select_row(1);
    f.e().set_text(PlanEditor::AltHld, QStringLiteral("7000"));
    f.e().set_text(PlanEditor::Speed, QStringLiteral("310.5"));
    f.e().modify_alt();
    f.e().modify_speed();
    QCOMPARE(f.dump()[1], QStringLiteral("A 7000 310.5 | 33 -84 7000 310"));
    // clear empties the plan whatever is selected.
    f.e().clear();
    QCOMPARE(f.names(), QStringList());
  }

  // Each row names one missing precondition: a search result, a found row, a numeric or small
  // enough altitude, a numeric speed, or a selected row for Insert, Rep., Delete and Modify.
  void buttons_without_what_they_need_change_nothing_data() {
    QTest::addColumn<QString>("what");
    for (const char* c : {"no search yet", "not found", "altitude no number", "speed no number", "altitude too large",
                          "insert without row", "rep without row", "delete without row", "modify without row"})
      QTest::newRow(c) << QString(QLatin1String(c));
  }
  // The selection is cleared first so the row-based buttons have nothing to act on, while the
  // search and number cases go through Add. Every case must leave the dump unchanged and show no
  // message box at all, unlike Modify with a bad number, which shows one.
  void buttons_without_what_they_need_change_nothing() {
    QFETCH(QString, what);
    test::EditorFixture f;
    f.plan({"A", "B"});
    f.e().select_row(-1);
    if (what == u"no search yet") f.t.state.wps.current.reset();
    if (what == u"not found") f.find(QStringLiteral("nowhere"));
    if (what.startsWith(u"altitude"))
      f.e().set_text(PlanEditor::AltHld, what.endsWith(u"large") ? QStringLiteral("3e9") : QStringLiteral("high"));
    if (what == u"speed no number") f.e().set_text(PlanEditor::Speed, QStringLiteral("fast"));
    const QStringList before = f.dump();
    if (what.startsWith(u"insert")) f.e().insert();
    else if (what.startsWith(u"rep")) f.e().replace();
    else if (what.startsWith(u"delete")) f.e().remove();
    else if (what.startsWith(u"modify")) f.e().modify_alt();
    else f.e().add();
    QCOMPARE(f.dump(), before);
    QCOMPARE(f.t.box.shown.size(), 0);
  }

  // The file has kRouteRows lines, which loads as 2001 rows, the plan's limit. Add and Insert are
  // then each refused with the same message, and deleting the last row at index 2000 makes room
  // for one more Add.
  void a_full_plan_refuses_more_rows_with_a_message() {
    test::EditorFixture f;
    QStringList lines;
    for (int i = 0; i < kRouteRows; ++i) lines.append(QStringLiteral("P%1|33|-84|1000|200").arg(i));
    QVERIFY(text::write_lines(f.t.folder.path(QStringLiteral("full.fpl")), lines));
    f.t.files.answers = {f.t.folder.path(QStringLiteral("full.fpl"))};
    QVERIFY(f.e().load());
    QCOMPARE(f.e().rows().PlanCount(), 2001);
    f.find(QStringLiteral("A"));
    f.e().add();
    f.e().select_row(5);
    f.e().insert();
    QCOMPARE(f.e().rows().PlanCount(), 2001);
    QCOMPARE(f.t.box.texts(), QStringList(2, QStringLiteral("The flight plan is full: it holds at most 2001 points.")));
    // Delete works on a full plan as on any other.
    f.e().select_row(2000);
    f.e().remove();
    QCOMPARE(f.names().size(), 2000);
    f.e().add();
    QCOMPARE(f.names().last(), QStringLiteral("A"));
  }

  // Modify ALT and Modify Speed with non-numeric text each show "Invalid entry." and keep the
  // row's texts and numbers.
  void modify_with_no_number_shows_invalid_entry_and_keeps_the_row() {
    test::EditorFixture f;
    f.plan({"A"});
    f.e().select_row(0);
    f.e().set_text(PlanEditor::AltHld, QStringLiteral("FL350"));
    f.e().set_text(PlanEditor::Speed, QStringLiteral("fast"));
    f.e().modify_alt();
    f.e().modify_speed();
    QCOMPARE(f.t.box.texts(), QStringList(2, QStringLiteral("Invalid entry.")));
    QCOMPARE(f.dump(), QStringList{"A 5000 250 | 33 -84 5000 250"});
  }

  // Around plan B,C, A and D are added with their own texts. swap_ends sets the first and last
  // rows aside and flips the caption, and a second call puts them back unchanged. Half speeds show
  // the rounding: 0.5 is stored as 0 and 1.5 as 2.
  void ends_set_aside_and_brought_back_keep_their_texts() {
    test::EditorFixture f;
    f.add(QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("0.5"));
    f.plan({"B", "C"});
    f.add(QStringLiteral("D"), QStringLiteral("2000"), QStringLiteral("1.5"));
    const QStringList before = f.dump();
    f.e().swap_ends();
    QCOMPARE(f.names(), (QStringList{"B", "C"}));
    QCOMPARE(f.e().swap_caption(), QStringLiteral("------>"));
    f.e().swap_ends();
    QCOMPARE(f.e().swap_caption(), QStringLiteral("<------"));
    // A Mach speed comes back as it was typed; PlanSpd keeps its whole number.
    QCOMPARE(f.dump(), before);
    QCOMPARE(f.dump().first(), QStringLiteral("A 1000 0.5 | 33 -84 1000 0"));
    QCOMPARE(f.dump().last(), QStringLiteral("D 2000 1.5 | 33 -81 2000 2"));

    // One row has no distinct last row: nothing happens. An emptied plan takes its ends back.
    test::EditorFixture one;
    one.plan({"A"});
    one.e().swap_ends();
    QCOMPARE(one.names(), QStringList{"A"});
    QCOMPARE(one.e().swap_caption(), QStringLiteral("<------"));
    one.plan({"B"});
    one.e().swap_ends();
    QCOMPARE(one.names(), QStringList());
    one.e().swap_ends();
    QCOMPARE(one.names(), (QStringList{"A", "B"}));
  }

  // With the ends D and A set aside, the SID rows S1,S2 and the STAR row T1 go into the middle.
  // Bringing the ends back puts the SID rows right after the departure and the STAR row right
  // before the arrival.
  void sid_and_star_go_between_the_ends() {
    test::EditorFixture f;
    f.plan({"D", "X", "Y", "A"});
    f.e().swap_ends();
    f.t.put(QStringLiteral("dep.sid"), "S1|33|-80|3000|200\r\nS2|33.5|-80|5000|220\r\n");
    f.t.put(QStringLiteral("arr.str"), "T1|34|-81|4000|210\r\n");
    f.t.files.answers = {f.t.folder.path(QStringLiteral("dep.sid"))};
    f.e().insert_sid_star(SidStarKind::Sid);
    f.t.files.answers = {f.t.folder.path(QStringLiteral("arr.str"))};
    f.e().insert_sid_star(SidStarKind::Star);
    f.e().swap_ends();
    QCOMPARE(f.names(), (QStringList{"D", "S1", "S2", "X", "Y", "T1", "A"}));
    QCOMPARE(f.dump()[1], QStringLiteral("S1 3000 200 | 33 -80 3000 200"));
    QCOMPARE(f.dump()[6], QStringLiteral("A 5000 250 | 33 -84 5000 250"));
  }

  // Each row lists the steps and whether Exit must then ask. Save, Load and Clear each leave
  // nothing unsaved, while Add, Modify, Delete and a SID insert after them do.
  void exit_asks_while_changes_are_unsaved_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing done") << QStringList{} << false;
    QTest::newRow("add") << QStringList{"add"} << true;
    QTest::newRow("add, save") << QStringList{"add", "save"} << false;
    QTest::newRow("add, save, modify") << QStringList{"add", "save", "modify"} << true;
    QTest::newRow("add, save, sid") << QStringList{"add", "save", "sid"} << true;
    QTest::newRow("add, load") << QStringList{"add", "load"} << false;
    QTest::newRow("load, delete") << QStringList{"load", "delete"} << true;
    QTest::newRow("add, save, clear") << QStringList{"add", "save", "clear"} << false;
  }
  // Row 0 is selected before every step so that modify and delete have a row to act on. The
  // scripted answers are No then Yes: the first may_exit is answered No and refuses, and the
  // second call gets Yes.
  void exit_asks_while_changes_are_unsaved() {
    QFETCH(QStringList, steps);
    QFETCH(bool, asks);
    test::EditorFixture f;
    f.t.put(QStringLiteral("one.fpl"), "B|33|-83|1000|200\r\n");
    f.t.put(QStringLiteral("dep.sid"), "S1|33|-80|3000|200\r\n");
    for (const QString& s : steps) {
      if (s == u"add") f.add(QStringLiteral("A"));
      f.e().select_row(0);
      if (s == u"save") {
        f.t.files.answers = {f.t.folder.path(QStringLiteral("out.fpl"))};
        QVERIFY(f.e().save());
      }
      if (s == u"load") {
        f.t.files.answers = {f.t.folder.path(QStringLiteral("one.fpl"))};
        QVERIFY(f.e().load());
      }
      if (s == u"modify") f.e().modify_alt();
      if (s == u"delete") f.e().remove();
      if (s == u"clear") f.e().clear();
      if (s == u"sid") {
        f.t.files.answers = {f.t.folder.path(QStringLiteral("dep.sid"))};
        f.e().insert_sid_star(SidStarKind::Sid);
      }
    }
    f.t.box.answers = {kNo, kYes};
    QCOMPARE(f.e().may_exit(), !asks);
    if (!asks) {
      QCOMPARE(f.t.box.shown.size(), 0);
      return;
    }
    QCOMPARE(f.t.box.shown.last().text, QLatin1String(kExitQuestion));
    QCOMPARE(f.t.box.shown.last().buttons, Buttons::YesNo);
    QVERIFY(f.e().may_exit());  // asked again, answered Yes
  }

  // The first question is answered No and the second Yes. The dialog's default answer is No, so a
  // bare Enter keeps the loaded data.
  void new_asks_with_no_as_default() {
    test::EditorFixture f;
    f.t.box.answers = {kNo, kYes};
    QVERIFY(!f.e().confirm_new());
    QVERIFY(f.e().confirm_new());
    const auto& shown = f.t.box.shown.first();
    QCOMPARE(shown.text, QStringLiteral("All data currently loaded will be lost. Are you sure you want to continue?\""));
    QCOMPARE(shown.title, QStringLiteral("Proceed?"));
    QCOMPARE(shown.style.default_answer, int(kNo));
  }

  // Save writes one pipe-separated line per row as typed, name|lat|lon|alt|speed, followed by a
  // "Weather" section. Loading that file into a fresh editor brings back the one weather entry
  // under key "0000B", turns the speed texts into their number form (250.0 becomes 250), clears
  // the selection and leaves changed() false.
  void save_and_load_give_back_the_plan_and_its_weather() {
    test::EditorFixture f;
    f.add(QStringLiteral("A"), QStringLiteral("3000"), QStringLiteral("250.0"));
    f.add(QStringLiteral("B"), QStringLiteral("33000"), QStringLiteral("0.78"));
    f.e().select_row(1);
    f.e().attach_weather(WxBuilderForm{});
    QCOMPARE(f.t.state.PlanWxCount, int16_t(1));
    const QString path = f.t.folder.path(QStringLiteral("two.fpl"));
    f.t.files.answers = {path};
    QVERIFY(f.e().save());
    QCOMPARE(f.e().PlanSaved(), int16_t(1));
    QCOMPARE(f.t.files.asked.last().filter, QLatin1String(kPlanSaveFilter));
    QCOMPARE(text::read_lines(path)->mid(0, 5),
             (QStringList{"A|33|-84|3000|250.0", "B|33|-83|33000|0.78", "Weather", " 0 ", "0000B"}));
    QCOMPARE(text::read_lines(path)->last(), QStringLiteral("30.00"));

    test::EditorFixture g;
    g.t.files.answers = {path};
    QVERIFY(g.e().load());
    // Load uses a different file filter from the kPlanSaveFilter that Save used.
    QCOMPARE(g.t.files.asked.last().filter, QStringLiteral("Flight Plan(*.fpl)|*.fpl"));
    // Speed texts come back in their number form.
    QCOMPARE(g.dump(), (QStringList{"A 3000 250 | 33 -84 3000 250", "B 33000 0.78 | 33 -83 33000 1"}));
    QCOMPARE(g.t.state.PlanWxCount, int16_t(1));
    QCOMPARE(g.t.state.PlanWx[0].key, QStringLiteral("0000B"));
    QCOMPARE(g.t.state.PlanWx[0].number(15), 30.0);
    QVERIFY(!g.e().changed());
    QCOMPARE(g.e().selected_row(), -1);

    // A plan without weather leaves none of the previous plan's behind.
    g.t.put(QStringLiteral("bare.fpl"), "C|33|-82|1000|200\r\n");
    g.t.files.answers = {g.t.folder.path(QStringLiteral("bare.fpl"))};
    QVERIFY(g.e().load());
    QCOMPARE(g.t.state.PlanWxCount, int16_t(0));
    QCOMPARE(g.names(), QStringList{"C"});
  }

  // The bad file fails on its second line, so even its valid first row C never reaches the plan,
  // and the message names the file, the line and the rule. WriteLimit(0) makes the save fail; the
  // old file stays byte for byte and the plan stays marked unsaved. Empty file-dialog answers
  // stand for Cancel, which also returns false.
  void a_faulty_file_or_a_failed_save_changes_nothing() {
    test::EditorFixture f;
    f.plan({"A", "B"});
    f.t.put(QStringLiteral("bad.fpl"), "C|33|-82|1000|200\r\nD|north|-82|1000|200\r\n");
    f.t.files.answers = {f.t.folder.path(QStringLiteral("bad.fpl"))};
    QVERIFY(!f.e().load());
    QCOMPARE(f.names(), (QStringList{"A", "B"}));
    QCOMPARE(f.t.box.texts().last(),
             QStringLiteral("The flight plan bad.fpl cannot be loaded: line 2: the latitude is not a number from -90 "
                            "to 90. The plan being edited is unchanged."));

    const QString path = f.t.folder.path(QStringLiteral("kept.fpl"));
    f.t.put(QStringLiteral("kept.fpl"), "OLD|1|2|3|4\r\n");
    {
      test::WriteLimit full(0);
      f.t.files.answers = {path};
      QVERIFY(!f.e().save());
    }
    QCOMPARE(text::read_lines(path), QStringList{"OLD|1|2|3|4"});
    QCOMPARE(f.e().PlanSaved(), int16_t(0));
    f.t.files.answers = {};
    QVERIFY(!f.e().save());  // Cancel
  }

  // Find stays disabled until FWP has text, and Next until a Find has run. The lowercase "lax"
  // matches LAX, KLAX and LAXON, each shown as name-type letter, and one Next past the last gives
  // "Not Found". A fresh Find starts over at LAX, which becomes the departure.
  void find_next_and_the_end_points() {
    test::EditorFixture f;
    put_more(f);
    QVERIFY(!f.e().find_enabled() && !f.e().next_enabled());
    f.e().set_text(PlanEditor::FWP, QStringLiteral("lax"));
    QVERIFY(f.e().find_enabled() && !f.e().next_enabled());
    f.e().find();
    QStringList seen{f.e().text(PlanEditor::FWAYP)};
    for (int i = 0; i < 3; ++i) {
      f.e().find_next();
      seen.append(f.e().text(PlanEditor::FWAYP));
    }
    QCOMPARE(seen, (QStringList{"LAX-A", "KLAX-V", "LAXON-N", "Not Found"}));
    QVERIFY(f.e().next_enabled() && f.e().ends_enabled());
    f.e().find();
    f.e().set_depart();
    f.find(QStringLiteral("E"));
    f.e().set_arrival();
    QCOMPARE(f.e().text(PlanEditor::Depart), QStringLiteral("LAX"));
    QCOMPARE(f.e().text(PlanEditor::Arrive), QStringLiteral("E"));
    QCOMPARE(f.e().depart_position().lat, 34.0);
    QCOMPARE(f.e().arrive_position().lon, -80.0);
  }

 private:
  // Three WPS rows share one position but differ in name and type letter, so only the search order
  // tells them apart.
  static void put_more(test::EditorFixture& f) {
    test::put_wps(f.t.folder, {test::wps(QStringLiteral("LAX"), QStringLiteral("A"), 34, -118),
                               test::wps(QStringLiteral("KLAX"), QStringLiteral("V"), 34, -118),
                               test::wps(QStringLiteral("LAXON"), QStringLiteral("N"), 34, -118)});
  }
};

QTEST_GUILESS_MAIN(TestPlanEditor)
#include "tst_plan_editor.moc"

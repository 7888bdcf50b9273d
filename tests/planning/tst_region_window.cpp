/*
 * Tests RegionWindow, the dialog that edits a region as a RegionForm. It saves and loads .ptn
 * pattern files, takes a region from a .fpl plan, and can schedule a waypoint load. WindowFixture
 * opens the window on a TestContext whose Load_Waypoints hook only counts calls. Scripted
 * message-box and file-dialog answers play the user's part, and a manual clock drives the load
 * timer. Tests that let the window close itself track it with QPointer and then set f.db to
 * nullptr, so the fixture does not delete it a second time.
 */
#include "planning/region_file.h"
#include "planning/region_form.h"
#include "planning/ui/region_window.h"
#include "shared/text_file.h"
#include "test_context.h"
#include "write_limit.h"

#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

RegionForm example_form() {
  RegionForm f;
  f.west = {QStringLiteral("10"), true, true};
  f.east = {QStringLiteral("20"), true, false};
  f.north = {QStringLiteral("50"), true, true};
  f.south = {QStringLiteral("40"), false, true};
  f.vor = f.ndb = f.wpt = f.apt = true;
  return f;
}

struct WindowFixture {
  test::TestContext t;
  int loads = 0;
  RegionWindow* db = nullptr;
  // The default "0" means no pattern file is in use; file_in_use() shows it as an empty name.
  WindowFixture(const QString& custom_db = QStringLiteral("0")) {
    t.hooks.Load_Waypoints = [this] { ++loads; };
    t.state.parms.CustomDB = custom_db;
    db = new RegionWindow(t.ctx);
    // With WA_DeleteOnClose the window deletes itself once it closes after a load. Tests that
    // reach that point must clear db before the destructor runs.
    db->setAttribute(Qt::WA_DeleteOnClose);
    db->show();
  }
  ~WindowFixture() {
    if (db) delete db;
  }
};

}  // namespace

class TestRegionWindow : public QObject {
  Q_OBJECT
 private slots:
  void save_pattern_and_load_now() {
    WindowFixture f;
    QPointer<RegionWindow> db = f.db;
    db->set_form(example_form());
    const QString path = f.t.folder.path(QStringLiteral("east.ptn"));
    // This Yes answers the question about loading the new region now. It leads to CustomDB being
    // set to the saved file name and the window hiding.
    f.t.box.answers = {kYes};
    db->save_pattern(path);
    const auto lines = text::read_lines(path);
    QStringList values;
    for (const QString& l : *lines) values.append(l.trimmed());
    QCOMPARE(values.join(u','), QStringLiteral("10,1,1,20,1,0,50,1,1,40,0,1,1,1,1,1"));
    QCOMPARE(f.t.state.region.EastLon, 20);
    QCOMPARE(f.t.box.shown[0].text, QStringLiteral("Would you like to load your new waypoint region to memory now?"));
    QCOMPARE(f.t.state.wx.MsgAnswer, int16_t(kYes));
    QCOMPARE(f.t.state.parms.CustomDB, QStringLiteral("east.ptn"));
    // Text8 goes back to "0" before the timed load is due.
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("0"));
    QVERIFY(!db->isVisible());
    // The load waits on the clock. At 999 ms nothing has happened, and at 1000 ms Load_Waypoints
    // runs once.
    f.t.clock.advance(999);
    QCOMPARE(f.loads, 0);
    f.t.clock.advance(1);
    QCOMPARE(f.loads, 1);
    // QTRY_VERIFY spins the event loop, which lets the deletion queued by WA_DeleteOnClose happen.
    QTRY_VERIFY(db.isNull());  // closed and gone
    f.db = nullptr;
    // Another 5000 ms with no new call shows the timer fires only once.
    f.t.clock.advance(5000);
    QCOMPARE(f.loads, 1);  // once
  }

  void save_answered_no_keeps_the_window() {
    WindowFixture f(QStringLiteral("old.ptn"));
    f.db->set_form(example_form());
    // Answering No keeps the old CustomDB, leaves the window open and never starts the load timer.
    f.t.box.answers = {kNo};
    f.db->save_pattern(f.t.folder.path(QStringLiteral("new.ptn")));
    QVERIFY(f.db->isVisible());
    QCOMPARE(f.t.state.parms.CustomDB, QStringLiteral("old.ptn"));
    QVERIFY(!f.db->load_timer().running());
  }

  void save_needs_whole_numbers() {
    WindowFixture f;
    RegionForm form = example_form();
    // An empty south degree value stops the save. No file is written, and one message is shown.
    form.south.degrees.clear();
    f.db->set_form(form);
    f.db->save_pattern(f.t.folder.path(QStringLiteral("x.ptn")));
    QVERIFY(!f.t.folder.exists(QStringLiteral("x.ptn")));
    QCOMPARE(f.t.box.shown.size(), 1);
  }

  void a_failed_save_says_so_and_keeps_the_old_file() {
    WindowFixture f(QStringLiteral("old.ptn"));
    const QByteArray old_file = "1\r\n2\r\n";
    f.t.put(QStringLiteral("new.ptn"), old_file);
    f.db->set_form(example_form());
    {
      // While full is in scope, the write limit makes the save fail partway. The checks below show
      // the old two-line content of new.ptn survives, with no question about loading.
      test::WriteLimit full(8);
      f.db->save_pattern(f.t.folder.path(QStringLiteral("new.ptn")));
    }
    QCOMPARE(f.t.box.shown.size(), 1);  // no question about loading it
    QVERIFY2(f.t.box.shown[0].text.startsWith(QLatin1String("The pattern file new.ptn could not be saved: ")),
             qPrintable(f.t.box.shown[0].text));
    QCOMPARE(test::read_file(f.t.folder.path(QStringLiteral("new.ptn"))), old_file);
    QCOMPARE(f.t.state.parms.CustomDB, QStringLiteral("old.ptn"));
    QVERIFY(f.db->isVisible() && !f.db->load_timer().running());
  }

  void the_buttons_ask_the_file_dialog() {
    WindowFixture f;
    // This finds a button by its exact caption and returns nullptr when none matches.
    const auto button = [&f](const char* caption) {
      for (QPushButton* b : f.db->findChildren<QPushButton*>())
        if (b->text() == QLatin1String(caption)) return b;
      return static_cast<QPushButton*>(nullptr);
    };
    f.t.put(QStringLiteral("east.ptn"), "10\r\n1\r\n1\r\n20\r\n1\r\n0\r\n50\r\n1\r\n1\r\n40\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n");
    // Only one dialog answer is queued. The plan dialog that comes second therefore gets none,
    // which is taken as Cancel.
    f.t.files.answers = {f.t.folder.path(QStringLiteral("east.ptn"))};
    button("Load Pattern")->click();
    QCOMPARE(f.t.files.asked.last().filter, QStringLiteral("Pattern File (*.ptn)|*.ptn"));
    QCOMPARE(f.db->file_in_use(), QStringLiteral("east.ptn"));
    button("Load Special Flight Plan Region")->click();  // answered Cancel: nothing changes
    QCOMPARE(f.t.files.asked.last().filter, QStringLiteral("Flight Plan(*.fpl)|*.fpl"));
    QCOMPARE(f.db->form().west.degrees, QStringLiteral("10"));
    button("Save Pattern")->click();
    // The save dialog also finds no answer left, so nothing is written and no message appears.
    QVERIFY(f.t.files.asked.last().save);
    QVERIFY(f.t.box.shown.isEmpty());
  }

  void load_pattern_fills_the_controls() {
    WindowFixture f;
    f.t.put(QStringLiteral("east.ptn"), "10\r\n1\r\n1\r\n20\r\n1\r\n0\r\n50\r\n1\r\n1\r\n40\r\n0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n");
    f.db->load_pattern(f.t.folder.path(QStringLiteral("east.ptn")));
    const RegionForm form = f.db->form();
    QCOMPARE(form.west.degrees, QStringLiteral("10"));
    QVERIFY(form.west.more && form.west.hemisphere);
    QVERIFY(!form.south.more && form.south.hemisphere);
    QVERIFY(form.vor && !form.ndb && form.wpt && !form.apt);
    QCOMPARE(f.db->file_in_use(), QStringLiteral("east.ptn"));
  }

  void plan_region() {
    WindowFixture f;
    f.t.put(QStringLiteral("trip.fpl"), "A|47.5|-122.3|5000|250\r\nB|-0.4|10|5000|250\r\nC|-0.4|10|5000|250\r\n"
                                        "D|10|2.5|5000|250\r\n");
    f.db->load_plan_region(f.t.folder.path(QStringLiteral("trip.fpl")));
    const RegionForm form = f.db->form();
    QCOMPARE(form.north.degrees, QStringLiteral("48"));
    QVERIFY(form.north.more && form.north.hemisphere);
    QCOMPARE(form.east.degrees, QStringLiteral("10"));  // line 2's longitude
    QVERIFY(form.east.more && !form.east.hemisphere);
    QCOMPARE(form.south.degrees, QStringLiteral("0"));  // -0.4: "More", "North" unchecked
    QVERIFY(form.south.more && !form.south.hemisphere);
    QCOMPARE(form.west.degrees, QStringLiteral("2"));  // 2.5 rounds to even
    QVERIFY(!form.west.more && !form.west.hemisphere);
    QCOMPARE(f.t.state.region.NorthLat, 0);  // the controls only

    RegionForm g;
    QVERIFY(apply_plan_region({QStringLiteral("A|1|2|3|4"), QStringLiteral("B|1|-122.3|3|4"),
                               QStringLiteral("C|1|2|3|4"), QStringLiteral("D|1|2|3|4")}, g));
    QCOMPARE(g.east.degrees, QStringLiteral("122"));
    QVERIFY(!g.east.more && g.east.hemisphere);
    // A plan with a single line is rejected.
    QVERIFY(!apply_plan_region({QStringLiteral("A|1")}, g));
  }

  void load_waypoints_now_with_no_file() {
    WindowFixture f;
    QCOMPARE(f.db->file_in_use(), QString());  // "0" shows empty
    // With CustomDB "0" the name stays "0", yet the 1000 ms load is still scheduled and the window
    // closes itself.
    f.db->load_waypoints_now();
    QCOMPARE(f.t.state.parms.CustomDB, QStringLiteral("0"));
    QCOMPARE(f.t.zaz.text(Zaz::Text8), QStringLiteral("0"));
    QPointer<RegionWindow> db = f.db;
    f.t.clock.advance(1000);
    QCOMPARE(f.loads, 1);
    QTRY_VERIFY(db.isNull());  // closed itself
    f.db = nullptr;
  }

  void region_form_round_trip() {
    LoadRegion r;
    r.WestLon = 10;
    r.WestMore = 1;
    r.SouthIsNorth = 1;
    r.InclNdb = -1;  // any value but 0 checks the box
    // form_from and region_from convert between the two forms. An include flag of -1 comes back as
    // 1, because any non-zero value checks the box.
    const auto back = region_from(form_from(r));
    QCOMPARE(back->WestLon, 10);
    QCOMPARE(back->WestMore, int16_t(1));
    QCOMPARE(back->SouthIsNorth, int16_t(1));
    QCOMPARE(back->InclNdb, int16_t(1));
    // region_label shows "0", the no-file value, as an empty label.
    QCOMPARE(region_label(QStringLiteral("0")), QString());
  }
};

QTEST_MAIN(TestRegionWindow)
#include "tst_region_window.moc"

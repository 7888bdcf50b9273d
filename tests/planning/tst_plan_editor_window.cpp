// The plan editor window offscreen: a plan of real navaids built with Find,
// Next and the editing buttons, weather attached to two of its points, saved,
// loaded in the main window and flown by svdrive; the lists kept on one row,
// the Exit question, New, and the SID/STAR window.
#include "driver/driver.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "navdb_fixture.h"
#include "planning/ui/new_navaid_group.h"
#include "planning/ui/rorazierate_window.h"
#include "planning/ui/sid_star_window.h"
#include "planning/ui/wps_browser_window.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "shared/text_file.h"
#include "test_context.h"
#include "weather/weather_table.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sv;

namespace {

// Builds a Program in a temporary home with scripted message box and file dialog, then opens the
// plan editor window on its context. The raw pointers keep access to the scripts after Program
// takes ownership. w is a QPointer, so it turns null once the window is deleted, for instance by
// Exit or New.
struct Editor {
  QTemporaryDir home;
  ScriptedMessageBox* box = nullptr;
  ScriptedFileDialog* files = nullptr;
  std::unique_ptr<Program> program;
  QPointer<RorazierateWindow> w;

  Editor() {
    // The raw pointers are taken before std::move hands the objects to Program; after the move, b
    // and f are empty.
    auto b = std::make_unique<ScriptedMessageBox>();
    auto f = std::make_unique<ScriptedFileDialog>();
    box = b.get();
    files = f.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(), std::move(b), [] {}, std::move(f));
    QVERIFY(program->prepare());
    w = RorazierateWindow::open(program->ctx(), nullptr);
  }
  ~Editor() { delete w.data(); }

  // Finds a child of the window by object name, a push button unless another widget type is given.
  template <typename T = QPushButton>
  T* control(const char* name) {
    return w->findChild<T*>(QLatin1String(name));
  }
  void click(const char* name) { control(name)->click(); }
  // The box is cleared and then typed into key by key, so the window reacts as it would to a
  // user's typing rather than to a setText call.
  void type(const char* box_name, const QString& text) {
    auto* edit = control<QLineEdit>(box_name);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Find, then Next until the match begins with `name`.
  void find(const QString& text, const QString& name) {
    type("FWP", text);
    click("Command7");
    // Command7 is Find and Command8 is Next; at most ten Next clicks are tried before the check
    // below reports what FWAYP holds.
    for (int i = 0; i < 10 && !control<QLineEdit>("FWAYP")->text().startsWith(name); ++i) click("Command8");
    QVERIFY2(control<QLineEdit>("FWAYP")->text().startsWith(name), qPrintable(control<QLineEdit>("FWAYP")->text()));
  }
  void holds(const QString& alt, const QString& spd) {
    type("AltHld", alt);
    type("Speed", spd);
  }
  // Only list 0 is set; the altitude and speed lists follow it on their own.
  void select(int row) { w->list(0)->setCurrentRow(row); }
  QStringList items(int which) const {
    QStringList out;
    for (int i = 0; i < w->list(which)->count(); ++i) out.append(w->list(which)->item(i)->text());
    return out;
  }
  // Fills cloud layer 1 (cover index, base, top) and the temperature, then Command14 attaches that
  // weather to the selected row.
  void weather(int cover, const QString& base, const QString& top, const QString& temp) {
    control<QComboBox>("Cld1Cmb")->setCurrentIndex(cover);
    type("Cld1B", base);
    type("Cld1T", top);
    type("TempTxt", temp);
    click("Command14");
  }
};

}  // namespace

class TestPlanEditorWindow : public QObject {
  Q_OBJECT
 private slots:
  // On the shipped navigation data, VORs only, a step of 50 miles; the store
  // is loaded after the question. JBR and RQR share a meridian: the course
  // due south comes out a hair below 180, in the south-east quadrant.
  void auto_generates_real_routes_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("arrive");
    QTest::addColumn<QStringList>("idents");
    QTest::newRow("KATL to KORD") << "Hartsfield" << "Chicago"
                                  << QStringList{"KATL", "GQO", "BNA", "CCT", "LWV", "CMI", "IKK", "OBK", "KORD"};
    QTest::newRow("JBR due south to RQR") << "Jonesboro" << "Reserve"
                                          << QStringList{"JBR", "HLI", "SQS", "HEZ", "HMU", "RQR"};
  }
  // The first and last idents are found by their bracketed code and set as departure (Command12)
  // and arrival (Command13), and Command4 generates the route. Each row's ident is cut from the
  // text after its last "(" with the ")" dropped. After generating, both end boxes are empty and
  // Set as Depart is disabled.
  void auto_generates_real_routes() {
    QFETCH(QString, depart);
    QFETCH(QString, arrive);
    QFETCH(QStringList, idents);
    Editor e;
    Context& ctx = e.program->ctx();
    test::put_weather(ctx.folder, {{QStringLiteral("KATL")}});
    ctx.state.parms.CustomDB = QStringLiteral("0");
    e.find(u'(' + idents.first() + u')', depart);
    e.click("Command12");
    e.find(u'(' + idents.last() + u')', arrive);
    e.click("Command13");
    QCOMPARE(e.control<QLineEdit>("WDST")->text(), QStringLiteral("50"));
    e.click("Command4");
    QStringList got;
    for (const QString& name : e.items(0)) got.append(name.section(u'(', -1).chopped(1));
    QCOMPARE(got, idents);
    QCOMPARE(e.box->shown.size(), 2);  // the store question and the go-ahead
    QVERIFY(e.control<QLineEdit>("Depart")->text().isEmpty() && e.control<QLineEdit>("Arrive")->text().isEmpty());
    QVERIFY(!e.control("Command12")->isEnabled());
  }

  // Find, Insert, Delete, Rep. and Modify are driven through the window's own buttons; the plan is
  // saved, read back as text, loaded by the main window's Load and flown by svdrive in a home of
  // its own.
  void builds_saves_loads_and_flies_a_plan_of_real_navaids() {
    Editor e;
    QVERIFY(!e.control("Command7")->isEnabled() && !e.control("Command8")->isEnabled());
    e.find(QStringLiteral("(KATL)"), QStringLiteral("Hartsfield"));
    QVERIFY(e.control("Command8")->isEnabled() && e.control("Command12")->isEnabled());
    QVERIFY(e.control<QLineEdit>("FWAYP")->text().endsWith(QLatin1String("-A")));
    e.holds(QStringLiteral("3000"), QStringLiteral("250"));
    e.click("Command12");  // Set as Depart.
    e.click("Command1");
    e.find(QStringLiteral("(RMG)"), QStringLiteral("Rome "));
    e.holds(QStringLiteral("9000"), QStringLiteral("250"));
    e.click("Command1");
    e.find(QStringLiteral("(GQO)"), QStringLiteral("Choo Choo"));
    e.click("Command1");
    // Insert before the selected row, then delete it again.
    e.find(QStringLiteral("(LGC)"), QStringLiteral("Lagrange"));
    e.select(1);
    e.click("Command3");
    QCOMPARE(e.items(0).mid(0, 3), (QStringList{"Hartsfield Jackson Atla (KATL)", "Lagrange         (LGC)",
                                                "Rome             (RMG)"}));
    // Command2 deletes the selected row, the Lagrange row just inserted at index 1.
    e.click("Command2");
    // Rep.: Choo Choo becomes Chattanooga's airport.
    e.find(QStringLiteral("(KCHA)"), QStringLiteral("Chattanooga"));
    e.holds(QStringLiteral("3000"), QStringLiteral("200"));
    e.select(2);
    // Rep. (Command11) puts Chattanooga's airport in place of Choo Choo at row 2, taking the 3000
    // and 200 typed just before.
    e.click("Command11");
    e.click("Command13");  // Set as Arrival
    // Modify ALT and Speed of Rome.
    e.select(1);
    e.holds(QStringLiteral("11000"), QStringLiteral("260"));
    // Command19 is Modify ALT and Command21 Modify Speed, both applied to Rome at row 1.
    e.click("Command19");
    e.click("Command21");
    QCOMPARE(e.items(0), (QStringList{"Hartsfield Jackson Atla (KATL)", "Rome             (RMG)",
                                      "Chattanooga Metropolita (KCHA)"}));
    QCOMPARE(e.items(1), (QStringList{"3000", "11000", "3000"}));
    QCOMPARE(e.items(2), (QStringList{"250", "260", "200"}));
    QCOMPARE(e.control<QLineEdit>("Depart")->text(), QStringLiteral("Hartsfield Jackson Atla (KATL)"));
    QCOMPARE(e.control<QLineEdit>("Arrive")->text(), QStringLiteral("Chattanooga Metropolita (KCHA)"));

    // Weather on the first and the last point.
    e.select(0);
    e.weather(4, QStringLiteral("4000"), QStringLiteral("6000"), QStringLiteral("78"));
    e.select(2);
    e.weather(8, QStringLiteral("1500"), QStringLiteral("2500"), QStringLiteral("50"));
    QCOMPARE(e.box->texts(), QStringList(2, QLatin1String(kAttachDone)));
    QCOMPARE(e.program->ctx().state.PlanWxCount, int16_t(2));

    const QString path = e.home.filePath(QStringLiteral("chattanooga.fpl"));
    e.files->answers = {path};
    // Command5 saves to the scripted path and Command15 exits. Only the two attach messages have
    // been shown, so Exit asked nothing and the window is gone.
    e.click("Command5");
    e.click("Command15");  // saved: Exit asks nothing
    QTRY_VERIFY(e.w.isNull());
    QCOMPARE(e.box->shown.size(), 2);
    const QStringList lines = *text::read_lines(path);
    QCOMPARE(lines.mid(0, 4), (QStringList{"Hartsfield Jackson Atla (KATL)|33.6366666666667|-84.4280555555556|3000|250",
                                           "Rome             (RMG)|34.1625|-85.1194444444444|11000|260",
                                           "Chattanooga Metropolita (KCHA)|35.0352777777778|-85.2038888888889|3000|200",
                                           "Weather"}));

    // The main window's Load takes the plan and its weather.
    Context& ctx = e.program->ctx();
    e.files->answers = {path};
    // Yes answers the main window's question before it replaces what is loaded.
    e.box->answers = {kYes};
    QVERIFY(load_plan(ctx));
    QCOMPARE(ctx.zaz.WaypLst(), (QStringList{"Hartsfield Jackson Atla (KATL)", "Rome             (RMG)",
                                             "Chattanooga Metropolita (KCHA)"}));
    QCOMPARE(ctx.state.route.RouteCount, 3);
    QCOMPARE(ctx.zaz.AltLst(), (QStringList{"3000", "11000", "3000"}));
    {
      Database db(ctx.folder);
      // The first point's weather is stored under key "0000".
      const auto first = WeatherTable(db).find(QStringLiteral("0000"));
      QVERIFY(first);
      QCOMPARE(first->cl1Base, 4000);
      QCOMPARE(first->cl1Top, 6000);
      QCOMPARE(first->Cl1Coverage, 4);
      QCOMPARE(first->t0Deg, 78);
    }

    // And svdrive flies it through its own weather.
    QTemporaryDir fly_home;
    QString out_text;
    QTextStream out(&out_text), err(&out_text);
    QCOMPARE(run_driver({"--home", fly_home.path(), "--yes", "fly", "--plan", path}, out, err), 0);
    out.flush();
    const QStringList fly = out_text.split(u'\n', Qt::SkipEmptyParts);
    QStringList closest = fly.filter(QLatin1String(" closest "));
    // Each "closest" line is cut down to its four-digit weather key, giving one key per plan point
    // that carries weather.
    closest.replaceInStrings(QRegularExpression(QStringLiteral("^\\S+ closest (\\d{4})-.*$")), QStringLiteral("\\1"));
    QCOMPARE(closest, (QStringList{"0000", "0001"}));
    QVERIFY(!fly.filter(QRegularExpression(QStringLiteral(" weather 0000 push cl1=4000-6000/4 .* t0=78$"))).isEmpty());
    QVERIFY(!fly.filter(QRegularExpression(QStringLiteral(" weather 0001 .*cl1=1500-2500/8 "))).isEmpty());
    QVERIFY2(fly.last().endsWith(QLatin1String("arrived at Chattanooga Metropolita (KCHA)")), qPrintable(fly.last()));
  }

  // A 60-row plan lets the lists scroll. Selecting row 5 in the speed list (list 2) moves the
  // editor's selection and the other lists to row 5, where the altitude reads 1005. Scrolling the
  // altitude list moves the other two lists to the same top.
  void the_lists_keep_one_row_and_one_top() {
    Editor e;
    PlanEditor& ed = e.w->editor();
    QStringList lines;
    for (int i = 0; i < 60; ++i) lines.append(QStringLiteral("P%1|33|-84|%2|250").arg(i).arg(1000 + i));
    QVERIFY(text::write_lines(e.home.filePath(QStringLiteral("long.fpl")), lines));
    e.files->answers = {e.home.filePath(QStringLiteral("long.fpl"))};
    e.click("Command6");
    QCOMPARE(ed.rows().PlanCount(), 60);
    e.w->list(2)->setCurrentRow(5);
    QCOMPARE(ed.selected_row(), 5);
    QCOMPARE(e.w->list(0)->currentRow(), 5);
    QCOMPARE(e.w->list(1)->currentItem()->text(), QStringLiteral("1005"));
    e.w->list(1)->verticalScrollBar()->setValue(20);
    QCOMPARE(e.w->list(0)->verticalScrollBar()->value(), 20);
    QCOMPARE(e.w->list(2)->verticalScrollBar()->value(), 20);
  }

  // Answering No to the Exit question keeps the window open, and moving the focus past the Exit
  // button does not mark the plan saved. New (Command16) answered Yes closes this window and hands
  // the fresh one through renewed. It is stored in e.w so the destructor deletes the new window.
  void exit_asks_until_saved_and_new_opens_a_fresh_window() {
    Editor e;
    e.find(QStringLiteral("(KATL)"), QStringLiteral("Hartsfield"));
    e.click("Command1");
    e.box->answers = {kNo};
    e.click("Command15");
    QVERIFY(e.w->isVisible());
    QCOMPARE(e.box->texts().last(), QLatin1String(kExitQuestion));
    // The focus passing the Exit button does not count as a save.
    e.control("Command15")->setFocus();
    e.control<QLineEdit>("FWP")->setFocus();
    QCOMPARE(e.w->editor().PlanSaved(), int16_t(0));

    RorazierateWindow* fresh = nullptr;
    connect(e.w.data(), &RorazierateWindow::renewed, this, [&fresh](RorazierateWindow* w) { fresh = w; });
    e.box->answers = {kYes};
    e.click("Command16");
    QTRY_VERIFY(e.w.isNull());
    QVERIFY(fresh && fresh->isVisible());
    QCOMPARE(fresh->list(0)->count(), 0);
    QCOMPARE(fresh->button(QStringLiteral("Command26"))->text(), QStringLiteral("<------"));
    e.w = fresh;
  }

  void sd_sr_inserts_through_its_window_and_database_opens_the_browser() {
    Editor e;
    e.find(QStringLiteral("(KATL)"), QStringLiteral("Hartsfield"));
    e.click("Command1");
    test::write_file(e.home.filePath(QStringLiteral("dep.sid")), "S1|33.7|-84.5|3000|200\r\n");
    e.files->answers = {e.home.filePath(QStringLiteral("dep.sid"))};
    // The SID/STAR window is modal, so its Command1 can only be clicked from the event loop once
    // it is showing; the zero-delay timer does that and inserts the chosen file.
    QTimer::singleShot(0, [] {
      if (auto* w = qobject_cast<SidStarWindow*>(QApplication::activeModalWidget())) w->Command1()->click();
    });
    e.click("Command25");
    QCOMPARE(e.items(0), (QStringList{"S1", "Hartsfield Jackson Atla (KATL)"}));
    QVERIFY(!QApplication::activeModalWidget());

    // Command22 opens the WPS browser as a top-level window, found among the visible top-level
    // widgets; more than 10000 rows come from the shipped navigation data.
    e.click("Command22");
    WpsBrowserWindow* browser = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<WpsBrowserWindow*>(top); b && b->isVisible()) browser = b;
    QVERIFY(browser);
    QVERIFY(browser->browser().count() > 10000);
    browser->close();
  }

  // Asking twice for the plan editor through the context's hook leaves exactly one editor child
  // under the main window, and it is visible.
  void the_main_window_keeps_one_editor() {
    Editor e;
    ZazWindow main(*e.program);
    main.show();
    e.program->ctx().hooks.show_RORAZIERATE();
    e.program->ctx().hooks.show_RORAZIERATE();
    const auto editors = main.findChildren<RorazierateWindow*>();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors[0]->isVisible());
  }

  // Command9 adds MYFIX as a temporary waypoint to the plan and as the newest store entry at index
  // WaypCount. Command10 then writes it to the database, the scripted box answering Yes, after
  // which Find shows it with the W type letter.
  void new_navaid_buttons_reach_table_store_and_plan() {
    Editor e;
    e.type("NNName", QStringLiteral("MYFIX"));
    e.control<QComboBox>("NNType")->setCurrentText(QStringLiteral("Waypoint"));
    e.type("NNL1", QStringLiteral("34"));
    e.type("NNO1", QStringLiteral("84"));
    e.holds(QStringLiteral("5000"), QStringLiteral("220"));
    e.click("Command9");
    QCOMPARE(e.items(0), QStringList{"MYFIX"});
    const WaypointStore& s = e.program->ctx().state.waypoints;
    QCOMPARE(s.WaypText[s.WaypCount][1], QStringLiteral("MYFIX"));
    e.click("Command10");  // answered Yes
    QCOMPARE(e.box->texts().last(), QStringLiteral("MYFIX added to database."));
    e.find(QStringLiteral("MYFIX"), QStringLiteral("MYFIX"));
    QCOMPARE(e.control<QLineEdit>("FWAYP")->text(), QStringLiteral("MYFIX-W"));
  }

  // Each box gets a mouse focus-in event and must end up with all its text selected. QTRY_COMPARE
  // waits through the event loop, and the non-empty check makes sure the match is not two empty
  // strings.
  void entry_boxes_select_their_text_when_they_take_the_focus() {
    Editor e;
    for (const char* name : {"AltHld", "NNL1", "NNfreq"}) {
      auto* edit = e.control<QLineEdit>(name);
      edit->deselect();
      QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
      QApplication::sendEvent(edit, &focus);
      QTRY_COMPARE(edit->selectedText(), edit->text());
      QVERIFY(!edit->text().isEmpty());
    }
  }
};

QTEST_MAIN(TestPlanEditorWindow)
#include "tst_plan_editor_window.moc"

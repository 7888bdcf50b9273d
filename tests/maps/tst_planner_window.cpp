// The map planner window offscreen: a right press on the map fills the frame,
// its "Add to plan" button appends, the strip drags the frame, "Goto" opens
// the go-to window, Enter in its box searches, and closing the planner
// closes the go-to window and marks the planner closed.
#include "../planning/navdb_fixture.h"
#include "efis/ui/item_label.h"
#include "maps/ui/goto_window.h"
#include "maps/ui/planner_frame_widget.h"
#include "efis/ui/scene_view.h"
#include "maps/ui/planner_window.h"
#include "platform/sim_window_host.h"
#include "test_context.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

struct Window {
  test::TestContext t;
  RecordingWindowHost host;
  QPointer<PlannerWindow> w;
  int vor = 0;

  Window() {
    t.sim.lat = 40;
    t.sim.lon = -75;
    vor = t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("East (EST)"), QStringLiteral("113.40"), 40, -74);
    w = new PlannerWindow(t.ctx, host);
    w->load();
    w->show();
  }
  ~Window() { delete w.data(); }
  // The pixel of the view where planner units (x, y) are drawn.
  QPoint pixel(double x, double y) const {
    return QPoint(int(x * w->view()->width() / 300), int(y * w->view()->height() / 300));
  }
  QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QLatin1String(name)); }
};

}  // namespace

class TstPlannerWindow : public QObject {
  Q_OBJECT
 private slots:
  void pick_add_and_drag() {
    Window f;
    QCOMPARE(f.t.state.windows.PlannerOpen, QStringLiteral("1"));
    QVERIFY(!f.button("Command15")->isVisibleTo(f.w));
    QTest::mouseClick(f.w->view(), Qt::RightButton, {}, f.pixel(165, 150));
    QCOMPARE(f.w->findChild<QLineEdit*>(QStringLiteral("Text7"))->text(), QStringLiteral("East (EST)"));
    QVERIFY(f.button("Command16")->isVisibleTo(f.w));
    QTest::mouseClick(f.button("Command15"), Qt::LeftButton);
    QCOMPARE(f.t.zaz.WaypLst(), QStringList{"East (EST)"});

    auto* strip = f.w->frame()->findChild<QLabel*>(QStringLiteral("Label5"));
    const QPoint start = f.w->frame()->pos();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(20, 4));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 14), strip->mapToGlobal(QPointF(10, 14)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(10, 14));
    QCOMPARE(f.w->frame()->pos(), start + QPoint(-10, 10));
    QVERIFY(!f.w->planner().state().FrameDragging);
  }

  void frame_shows_the_beginning_and_identifier_of_a_long_name() {
    Window f;
    const QString long_name = QStringLiteral("Hartsfield Jackson Atla (KATL)");
    f.t.state.waypoints.append(QStringLiteral("V"), long_name, QStringLiteral("116.90"), 40, -76);
    f.w->planner().redraw_map();
    QTest::mouseClick(f.w->view(), Qt::RightButton, {}, f.pixel(100, 150));
    auto* name = f.w->findChild<QLineEdit*>(QStringLiteral("Text7"));
    QVERIFY(name->fontMetrics().horizontalAdvance(long_name) > name->width());  // longer than its box
    QVERIFY2(name->text().startsWith(u"Hart") && name->text().endsWith(u" (KATL)"), qPrintable(name->text()));
    QVERIFY(test::shows_whole(name));
    QCOMPARE(name->toolTip(), long_name);
  }

  void goto_window_lives_with_the_planner() {
    Window f;
    test::put_wps(f.t.folder, {test::wps("EAST", "V", 40, -74, 113.4)});
    QTest::mouseClick(f.w->findChild<ItemLabel*>(QStringLiteral("Label15")), Qt::LeftButton);
    QPointer<GotoWindow> go = f.w->goto_window();
    QVERIFY(go);
    QVERIFY(!go->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QTest::keyClick(go->box(), Qt::Key_Return);  // Enter searches even before Find is enabled
    QCOMPARE(go->box()->text(), QStringLiteral("EAST"));
    QVERIFY(go->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());

    f.t.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
    f.w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.w);  // gone, with the go-to window
    QVERIFY(!go);
    QCOMPARE(f.t.state.windows.PlannerOpen, QStringLiteral("0"));
    QCOMPARE(f.t.zaz.text(Zaz::Label14), QString());
  }
};

QTEST_MAIN(TstPlannerWindow)
#include "tst_planner_window.moc"

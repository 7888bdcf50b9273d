/*
 * Opens the floating EfisWindow over a small store and checks it as a widget. On load it checks
 * the title, height and face; it also checks pixels grabbed from the window and right-click
 * picking through the face into the info panel. Further tests cover the panel's name field and
 * buttons, the readouts copied from the main window on the clock, what closing saves, the focus
 * timer on activation and the face's plain properties. Window places one VOR straight ahead and
 * one under the left bezel, and marks the EFIS as in use through Label14 before opening.
 */
#include "efis/palette.h"
#include "efis/ui/efis_face.h"
#include "efis/ui/efis_view.h"
#include "efis/ui/efis_window.h"
#include "efis/ui/item_label.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

// The floating EFIS over a small store around 47 N 8 E, heading north, with its face.
struct Window : test::WindowFixture<EfisWindow> {
  // Store index of the VOR straight ahead, used to edit its name and to pick it.
  int vor = 0;

  Window() {
    // With parms.Efis at 1 the face is shown; own_face_without_the_picture sets it to 0 and finds
    // the face hidden.
    t.state.parms.Efis = 1;
    t.zaz.set_text(Zaz::Label14, QStringLiteral("efis"));
    t.sim.lat = 47;
    t.sim.lon = 8;
    // Straight ahead at 1 degree: (50, 65); under the left bezel: about (6, 95).
    vor = t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("AHEAD (AHD)"), QStringLiteral("116.90"), 48, 8);
    t.state.waypoints.append(QStringLiteral("V"), QStringLiteral("BEHIND BEZEL"), QStringLiteral("112.00"), 46.8, 6.25);
    open();
  }
  QImage picture() { return w->grab().toImage(); }
  // The display pixel of a point in display units.
  static QPoint at(double x, double y) { return QPoint(int(x * 2.26), int(y * 2.0)); }
};

}  // namespace

class TestEfisWindow : public QObject {
  Q_OBJECT
 private slots:
  void loads_floating_on_top() {
    Window f;
    QCOMPARE(f.t.state.windows.EfisOpen, int16_t(1));
    // Load looks up the FS98MAIN window first and then puts the EFIS on top.
    QCOMPARE(f.host.calls, (QStringList{"find FS98MAIN: 0", "topmost EFIS on"}));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("EFIS"));
    QCOMPARE(f.w->scene().heading, QStringLiteral("000"));
    QVERIFY(f.w->face()->isVisible());
    QCOMPARE(f.w->height(), 200);
  }

  void draws_through_the_face() {
    Window f;
    const QImage img = f.picture();
    const QPoint vor = Window::at(50, 65);
    // The VOR's blue circle is looked for 3 pixels right of its centre.
    QVERIFY(test::shows_near(img, vor + QPoint(3, 0), qRgb(0, 0, 255)));  // the VOR circle in the wedge
    // The second VOR lies under the left bezel: the face hides it.
    QVERIFY(!test::shows_near(img, Window::at(6.3, 95), qRgb(0, 0, 255), 5));
    // Pixels are masked to RGB because the grabbed image carries alpha. At x 0.5 the expected
    // colour is the bezel's grey.
    QCOMPARE(img.pixel(Window::at(0.5, 70)) & 0xFFFFFF, qRgb(112, 112, 120) & 0xFFFFFF);
  }

  void legend_and_route_colours() {
    Window f;
    f.w->toolbar().Label7_Click(EfisToolbar::kC);
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("AHEAD"));
    f.t.state.leg.set_target(48, 8);
    f.w->redraw_efis();
    const QImage img = f.picture();
    QCOMPARE(img.pixel(Window::at(76, 7)) & 0xFFFFFF, qRgb(0, 255, 255) & 0xFFFFFF);
    QCOMPARE(img.pixel(Window::at(96, 7)) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    // The leg runs from (50, 90) to the target at (50, 65) and is checked halfway along, at y
    // 77.5.
    QVERIFY(test::shows_near(img, Window::at(50, 77.5), kPalette[13], 1));  // mid-leg, light magenta
  }

  void own_face_without_the_picture() {
    Window f;
    f.t.state.parms.Efis = 0;
    EfisWindow other(f.t.ctx, f.host);
    other.load();
    QVERIFY(!other.face()->isVisible());
  }

  void right_click_through_the_face_picks() {
    Window f;
    // The face is transparent to mouse events, so the view under it receives the right press.
    QVERIFY(f.w->face()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget* under = f.w->childAt(Window::at(50, 65));
    QCOMPARE(under, static_cast<QWidget*>(f.w->view()));
    QTest::mousePress(under, Qt::RightButton, {}, Window::at(50, 66));
    QCOMPARE(f.w->panel().Text7, QStringLiteral("AHEAD (AHD)"));
    QCOMPARE(f.w->panel().Text3, QStringLiteral("116.90"));
    QVERIFY(f.w->panel_open());
    // Opening the panel grows the window from 200 to 265 pixels high, and a double click closes it
    // again.
    QCOMPARE(f.w->height(), 265);
    f.w->Form_DblClick();
    QVERIFY(!f.w->panel_open());
  }

  // A store name padded to its identifier's column, or cut before it, shows
  // its beginning and its whole identifier in the panel's name field.
  void panel_name_keeps_beginning_and_identifier_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("ident");
    QTest::newRow("padded") << "Rome             (RMG)" << "Rome" << "(RMG)";
    QTest::newRow("two words") << "Choo Choo        (GQO)" << "Choo Choo" << "(GQO)";
    QTest::newRow("cut name") << "Hartsfield Jackson Atla (KATL)" << "Hart" << "(KATL)";
  }
  void panel_name_keeps_beginning_and_identifier() {
    QFETCH(QString, name);
    QFETCH(QString, beginning);
    QFETCH(QString, ident);
    Window f;
    // Column 1 of WaypText is the name. Text7 and the tooltip keep it whole, while the field shows
    // a form that fits, starting with the name's beginning and ending with the identifier.
    f.t.state.waypoints.WaypText[f.vor][1] = name;
    f.w->Form_MouseDown(true, 50, 66);
    QCOMPARE(f.w->panel().Text7, name);
    auto* field = f.w->findChild<QLineEdit*>(QStringLiteral("Text7"));
    QVERIFY2(field->text().startsWith(beginning) && field->text().endsWith(ident), qPrintable(field->text()));
    QVERIFY2(test::shows_whole(field), qPrintable(field->text()));
    QCOMPARE(field->toolTip(), name);
  }

  // The panel's buttons act on the fields as the user left them.
  void panel_buttons_take_the_edited_fields() {
    Window f;
    f.w->Form_MouseDown(true, 50, 66);
    auto* frequency = f.w->findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* heading = f.w->findChild<QLineEdit*>(QStringLiteral("Text5"));
    frequency->clear();
    QTest::keyClicks(frequency, QStringLiteral("113.40"));
    heading->clear();
    QTest::keyClicks(heading, QStringLiteral("90"));
    // Command16 writes the edited heading to the OBS at once and the frequency one second later,
    // and Command15 makes the picked name the active waypoint.
    QTest::mouseClick(f.w->findChild<QPushButton*>(QStringLiteral("Command16")), Qt::LeftButton);
    QCOMPARE(f.t.sim.writes(), QStringList{"upd_Nav1OBS(90)"});
    f.t.clock.advance(1000);
    QCOMPARE(f.t.sim.writes(), (QStringList{"upd_Nav1OBS(90)", "upd_nav1(4928)"}));
    QTest::mouseClick(f.w->findChild<QPushButton*>(QStringLiteral("Command15")), Qt::LeftButton);
    QCOMPARE(f.t.zaz.text(Zaz::FWAYP), QStringLiteral("AHEAD (AHD)"));
  }

  void readouts_follow_the_main_window() {
    Window f;
    f.t.zaz.set_text(Zaz::FWAYP, QStringLiteral("A VERY LONG NAME"));
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("45"));
    f.t.zaz.set_text(Zaz::Dist, QStringLiteral("120"));
    f.t.zaz.set_text(Zaz::TAS, QStringLiteral("250"));
    f.t.zaz.set_text(Zaz::HRS, QStringLiteral("1"));
    f.t.zaz.set_text(Zaz::MIN, QStringLiteral("5"));
    // The readouts refresh on the clock. Two seconds later the name is cut to 11 characters and
    // HRS and MIN give ETA 01:05; emptying HRS turns it to N/A.
    f.t.clock.advance(2000);
    QCOMPARE(f.w->readout("WName")->text(), QStringLiteral("A VERY LONG"));
    QCOMPARE(f.w->readout("DIR")->text(), QStringLiteral("H:45"));
    QCOMPARE(f.w->readout("DSt")->text(), QStringLiteral("NM:120"));
    QCOMPARE(f.w->readout("gs")->text(), QStringLiteral("GS:250"));
    QCOMPARE(f.w->readout("ete")->text(), QStringLiteral("ETA: 01:05"));
    f.t.zaz.set_text(Zaz::HRS, QString());
    f.t.clock.advance(2000);
    QCOMPARE(f.w->readout("ete")->text(), QStringLiteral("ETA: N/A"));
  }

  void closing_saves_the_place() {
    Window f;
    f.w->move(40, 30);
    f.w->toolbar().Label7_Click(EfisToolbar::kN);
    QVERIFY(f.w->close());
    // The window deletes itself on close, so the pointer is dropped.
    f.w = nullptr;  // deleted on close
    QCOMPARE(f.t.state.windows.EfisOpen, int16_t(0));
    QCOMPARE(f.t.zaz.text(Zaz::Label14), QString());
    QVERIFY(f.t.state.display.Show_V && !f.t.state.display.Show_N);
    // The place is saved as the window position times 15, and the overlay flags return to V alone
    // although N was chosen.
    QCOMPARE(*f.t.state.parms.ELFT, 40 * 15);
    QCOMPARE(*f.t.state.parms.ETOP, 30 * 15);
    QVERIFY(QFile::exists(f.t.folder.path(QStringLiteral("sv98.par"))));
  }

  void activation_hands_the_focus_back() {
    Window f;
    QList<int> armed;
    f.t.hooks.arm_Timer2 = [&armed](int ms) { armed << ms; };
    QEvent activation(QEvent::ActivationChange);
    // Activation arms Timer2 for 400 ms when the main window state is 1, and arms nothing with the
    // default state.
    QCoreApplication::sendEvent(f.w, &activation);
    QVERIFY(armed.isEmpty());  // the main window is normal
    f.t.hooks.main_window_state = [] { return 1; };
    QCoreApplication::sendEvent(f.w, &activation);
    QCOMPARE(armed, QList<int>{400});
  }

  void face_properties_are_kept() {
    EfisFace face(EfisVariant::Floating, nullptr);
    // MaskColor, Picture and RightToLeft start as 0, null and false, and keep the values set on
    // them.
    QCOMPARE(face.MaskColor, QRgb(0));
    QVERIFY(face.Picture.isNull() && !face.RightToLeft);
    face.MaskColor = qRgb(255, 255, 255);
    face.RightToLeft = true;
    QCOMPARE(face.MaskColor, qRgb(255, 255, 255));
  }
};

QTEST_MAIN(TestEfisWindow)
#include "tst_efis_window.moc"

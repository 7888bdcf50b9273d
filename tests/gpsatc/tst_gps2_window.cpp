// The GPS window on the offscreen platform: it mirrors its labels in both
// modes, its title strip opens the menu, and "Close GPS" closes it.
#include "atc_fixture.h"
#include "gpsatc/ui/gps2_window.h"
#include "shared/program_state.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

QLabel* label(Gps2Window& w, GpsLabels::Id id) { return qobject_cast<QLabel*>(w.control(id)); }

// With SV_SHOTS naming a folder, the face is saved there to be looked at.
void shoot(QWidget& w, const QString& name) {
  const QString dir = qEnvironmentVariable("SV_SHOTS");
  if (!dir.isEmpty()) w.grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

// Every shown caption fits its label.
void captions_fit(Gps2Window& w, const QList<GpsLabels::Id>& ids) {
  for (GpsLabels::Id id : ids) {
    QLabel* l = label(w, id);
    if (!l->isVisibleTo(&w) || l->text().isEmpty()) continue;
    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
  }
}

}  // namespace

class TestGps2Window : public QObject {
  Q_OBJECT
 private slots:
  void gps_mode_face() {
    AtcFixture f;
    f.t.state.parms.ATCon = 0;
    Zaz& zaz = f.t.zaz;
    zaz.set_text(Zaz::Hdg, QStringLiteral("335"));
    zaz.set_text(Zaz::Dist, QStringLiteral("187"));
    zaz.set_text(Zaz::HRS, QStringLiteral("10"));
    zaz.set_text(Zaz::MIN, QStringLiteral("45"));
    zaz.set_text(Zaz::WindSpd, QStringLiteral("125"));
    zaz.set_text(Zaz::WindDir, QStringLiteral("275"));
    zaz.set_text(Zaz::TAS, QStringLiteral("480"));
    zaz.set_text(Zaz::FWAYP, QStringLiteral("Hartsfield Jackson Atla (KATL)"));
    zaz.set_text(Zaz::Text3, QStringLiteral("KATL-HARTSFIELD-JACKSON ATLANTA, GA"));
    f.gps.open();
    Gps2Window w(f.window());
    w.show();
    QCOMPARE(label(w, GpsLabels::Label2)->text(), QStringLiteral("Heading: 335   Distance: 187   ETA: 10:45"));
    QVERIFY(!label(w, GpsLabels::Label5)->isVisible());
    QVERIFY(!label(w, GpsLabels::Label9)->isVisible());
    captions_fit(w, {GpsLabels::Label2, GpsLabels::Label3, GpsLabels::Label4});
    shoot(w, QStringLiteral("gps2-gps-mode"));
    // The title strip's right button opens the menu, whose labels fit.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(w.width() / 2, 4));
    QVERIFY(w.control(GpsLabels::Label13)->isVisible());
    captions_fit(w, {GpsLabels::Label6, GpsLabels::Label7, GpsLabels::Label8, GpsLabels::Label11,
                     GpsLabels::Label12, GpsLabels::Label13});
    shoot(w, QStringLiteral("gps2-menu"));
  }

  void atc_mode_face() {
    AtcFixture f;
    // With a checklist file the window loads its checklist row.
    f.t.put(QStringLiteral("check.txt"), "Flaps up\r\n");
    f.gps.close();
    f.gps.open();
    f.window().Timer1().stop();
    f.atc().CallSign = QStringLiteral("Delta 321");
    Gps2Window w(f.window());
    w.show();
    QCOMPARE(label(w, GpsLabels::Label3)->text(), QLatin1String(kContactTower));
    QVERIFY(label(w, GpsLabels::Label9)->isVisible());
    QVERIFY(!label(w, GpsLabels::Label2)->isVisible());
    // The first click starts the dialogue; the taxi message scrolls in.
    QTest::mouseClick(label(w, GpsLabels::Label3), Qt::LeftButton);
    QVERIFY(!label(w, GpsLabels::Label3)->isVisible());
    f.tick();
    // The 73 blanks that lead the message in have scrolled away.
    for (int i = 0; i < kScrollLead; ++i) f.t.clock.advance(AtcScroll::kScrollMs);
    QVERIFY(label(w, GpsLabels::Label1)->text().startsWith(u"Delta 321. ATC will"));
    captions_fit(w, {GpsLabels::Label3, GpsLabels::Label4, GpsLabels::Label9});
    shoot(w, QStringLiteral("gps2-atc-mode"));
  }

  void close_gps_closes_the_window() {
    AtcFixture f;
    QPointer<Gps2Window> w = new Gps2Window(f.window());
    w->show();
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(w->width() / 2, 4));
    QTest::mouseClick(w->control(GpsLabels::Label13), Qt::LeftButton);
    QVERIFY(!f.gps.window());
    QCOMPARE(f.t.state.windows.GpsOpen, int16_t(0));
    QTRY_VERIFY(!w);
  }
};

QTEST_MAIN(TestGps2Window)
#include "tst_gps2_window.moc"

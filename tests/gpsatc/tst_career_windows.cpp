// The career windows offscreen: a career flight ending in the Pilot window,
// the review it offers run on a manual clock, the Pilot window shown again
// in career mode, and the plan editor's Career button with and without a
// career.
#include "gpsatc/career_lock.h"
#include "gpsatc/career_update.h"
#include "gpsatc/ui/career_windows.h"
#include "gpsatc/ui/pilot_window.h"
#include "gpsatc/ui/review_window.h"
#include "gpsatc/ui/signin_window.h"
#include "planning/ui/rorazierate_window.h"
#include "test_context.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sv;

namespace {

// Runs `act` on the modal window of type T once it is up.
template <typename T>
void when_shown(std::function<void(T*)> act) {
  QTimer::singleShot(0, [act] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    QVERIFY2(w, T::staticMetaObject.className());
    act(w);
  });
}

// The end of a rated career flight of `legs` legs, handed over as the ATC engine does.
void end_flight(test::TestContext& t, int legs) {
  t.state.ratings = {90, 80, 70, 100, 85};  // heading, altitude, speed, misc, total
  t.state.atc.FlightSegments = int16_t(legs);
  t.state.atc.CallSign = QStringLiteral("Skyvane 12");
  t.state.atc.AtcDestName = QStringLiteral("KCLT");
  t.hooks.show_Pilot_flight();
}

QString text(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name))->text(); }
bool visible(QWidget* w, const QString& name) { return w->findChild<QWidget*>(name)->isVisibleTo(w); }
bool enabled(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name))->isEnabled(); }

// A career three segments from its review, with averages of 60 over 2 flights.
void near_review(test::TestContext& t) {
  CareerRecord r = new_career_record(QStringLiteral("Ann Flyer"));
  r.Avg.fill(60);
  r.PeriodFlights = 2;
  r.SegmentsLeft = 3;
  r.LifetimeSegments = 97;
  QVERIFY(EncodeCareerFile(CareerLock(t.folder), r, CareerWriter::FlightUpdate, false).ok);
}

}  // namespace

class TestCareerWindows : public QObject {
  Q_OBJECT
 private slots:
  void a_career_flight_ends_in_the_pilot_window_and_its_review() {
    test::TestContext t;
    near_review(t);
    install_career_windows(t.ctx, nullptr);
    t.state.windows.AtcActive = -1;
    int shown = 0;
    when_shown<PilotWindow>([&](PilotWindow* w) {
      ++shown;
      QCOMPARE(t.state.windows.AtcActive, int16_t(0));
      QCOMPARE(t.state.atc.FlightSegments, int16_t(0));
      QCOMPARE(w->windowTitle(), QStringLiteral("Pilot Data"));
      QCOMPARE(text(w, "Label1"), QStringLiteral("Ann Flyer"));
      QCOMPARE(text(w, "Label13"), QStringLiteral("Skyvane 12 to KCLT"));
      QCOMPARE(text(w, "Label12_0"), QStringLiteral("80"));
      QCOMPARE(text(w, "Label14_0"), QStringLiteral("67"));
      QVERIFY(visible(w, "Label12_4") && !visible(w, "Label14_4"));
      QCOMPARE(text(w, "Label9"), QStringLiteral("0"));
      QVERIFY(enabled(w, "Command2") && enabled(w, "Command4") && !enabled(w, "Command3"));
      // The pointer blinks every second.
      QVERIFY(!w->pointer()->isVisible());
      t.clock.advance(1000);
      QVERIFY(w->pointer()->isVisible());
      t.clock.advance(1000);
      QVERIFY(!w->pointer()->isVisible());
      // Career shows the averages and the lifetime segments.
      w->button(QStringLiteral("Command4"))->click();
      QVERIFY(!visible(w, "Label12_4") && visible(w, "Label14_4"));
      QCOMPARE(text(w, "Label9"), QStringLiteral("102"));
      QCOMPARE(text(w, "Label13"), QStringLiteral("Current career period: 3 total flight circuits."));

      when_shown<ReviewWindow>([&](ReviewWindow* review) {
        QVERIFY(!w->isVisible());
        QCOMPARE(review->windowTitle(), QStringLiteral("Pilot Evaluation"));
        QVERIFY(!review->exit_button()->isEnabled());
        t.clock.advance(1000);
        QVERIFY(review->message()->isVisible());
        t.clock.advance(6000);
        QCOMPARE(review->step_box(0)->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(review->step_text(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(review->step_box(1)->palette().color(QPalette::Window), QColor(128, 128, 128));
        t.clock.advance(25000);
        QVERIFY(review->exit_button()->isEnabled());
        // Averages 67, 70, 63, 73 and a total of 68: First Officer, 16000 x 1.1 + 400 + 400 + 400 + 800.
        QVERIFY2(review->message()->text().contains(QStringLiteral("raise of $3600 ")),
                 qPrintable(review->message()->text()));
        when_shown<PilotWindow>([&](PilotWindow* again) {
          ++shown;
          QCOMPARE(text(again, "Label13"), QStringLiteral("Current career period: 0 total flight circuits."));
          QCOMPARE(text(again, "Label11"), QStringLiteral(" 19600"));
          QCOMPARE(text(again, "Label9"), QStringLiteral("100"));
          QVERIFY(text(again, "Label7").contains(QStringLiteral("First Officer")));
          QVERIFY(!enabled(again, "Command2") && !enabled(again, "Command3") && !enabled(again, "Command4"));
          again->button(QStringLiteral("Command1"))->click();
        });
        review->exit_button()->click();
      });
      w->button(QStringLiteral("Command2"))->click();
    });
    end_flight(t, 5);
    QCOMPARE(shown, 2);
    const CareerRead read = DecodeCareerFile(t.folder);
    QCOMPARE(read.record.LifetimeSegments, 102);
    QCOMPARE(read.record.PeriodFlights, 0);
    QVERIFY(t.box.shown.isEmpty());
  }

  void a_flight_without_a_career_offers_the_log_in() {
    test::TestContext t;
    install_career_windows(t.ctx, nullptr);
    when_shown<SigninWindow>([&](SigninWindow* signin) {
      QTest::keyClicks(signin->name_box(), QStringLiteral("Ann"));
      when_shown<PilotWindow>([](PilotWindow* w) {
        QCOMPARE(w->view().record().PeriodFlights, 1);
        QCOMPARE(text(w, "Label9"), QStringLiteral("95"));
        w->reject();
      });
      signin->start_button()->click();
    });
    end_flight(t, 5);
    QCOMPARE(DecodeCareerFile(t.folder).record.Avg[kAltitudeRow], 80);
  }

  // A pasted name with a line break is refused before the question; the
  // window stays open for another name and nothing is written.
  void a_pasted_name_the_record_cannot_hold_is_refused() {
    test::TestContext t;
    SigninWindow signin(t.ctx, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("Evil\r\n100"));
    signin.name_box()->paste();
    QCOMPARE(signin.name_box()->text(), QStringLiteral("Evil\r\n100"));
    signin.start_button()->click();
    QCOMPARE(t.box.texts(), QStringList{QStringLiteral("A pilot name must be one line: it cannot hold a line break, "
                                                       "a tab or another control character.")});
    QCOMPARE(t.box.shown[0].title, QStringLiteral("Error!"));
    QVERIFY(!t.folder.exists(QLatin1String(kCareerFile)));
    QCOMPARE(signin.result(), int(QDialog::Rejected));
  }

  void the_career_button_with_and_without_a_career() {
    test::TestContext t;
    install_career_windows(t.ctx, nullptr);
    QPointer<RorazierateWindow> editor = RorazierateWindow::open(t.ctx, nullptr);
    QPushButton* career = editor->findChild<QPushButton*>(QStringLiteral("Command20"));
    // Without a career: the Log-in; answered No, nothing is written.
    t.box.answers = {kNo};
    when_shown<SigninWindow>([&](SigninWindow* signin) {
      QTest::keyClicks(signin->name_box(), QStringLiteral("Ann"));
      signin->start_button()->click();
      QVERIFY(signin->isVisible());
      signin->reject();
    });
    career->click();
    QCOMPARE(t.state.wx.MsgAnswer, int16_t(kNo));
    QVERIFY(!t.folder.exists(QLatin1String(kCareerFile)));
    // With one: the Pilot window in career mode.
    QVERIFY(start_career(t.folder, QStringLiteral("Ann")).ok());
    when_shown<PilotWindow>([](PilotWindow* w) {
      QVERIFY(!w->view().flight_mode());
      QCOMPARE(text(w, "Label9"), QStringLiteral("100"));
      QCOMPARE(text(w, "Label11"), QStringLiteral("16000"));
      QVERIFY(!enabled(w, "Command2") && !enabled(w, "Command3") && !enabled(w, "Command4"));
      QVERIFY(!w->pointer()->isVisible());
      w->button(QStringLiteral("Command1"))->click();
    });
    career->click();
    delete editor.data();
  }

  void a_damaged_career_is_told_and_not_shown() {
    test::TestContext t;
    t.put(QLatin1String(kCareerFile), scramble("Ann\r\n 60\r\n 60\r\n"));
    show_career(t.ctx, nullptr);  // no window comes up: the test would hang on it
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.contains(QStringLiteral("damaged")));
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerFile))), scramble("Ann\r\n 60\r\n 60\r\n"));
  }
};

QTEST_MAIN(TestCareerWindows)
#include "tst_career_windows.moc"

/*
 * Tests ManualClock, whose time moves only when advance is called, and the timers it hands out
 * through make_timer. Each timer runs its on_timeout handler once its interval has passed. Inside
 * a handler, now_ms reads the time that timer was due, not the end of the advance. The cases cover
 * interleaved repeating timers, a handler that stops its own timer, a timer with no interval, and
 * a handler that drops its own timer.
 */
#include "platform/manual_clock.h"

#include <QTest>

using namespace sv;

class TestManualClock : public QObject {
  Q_OBJECT
 private slots:
  void fires_in_time_order_and_repeats() {
    ManualClock clock;
    QStringList fired;
    auto a = clock.make_timer();
    auto b = clock.make_timer();
    a->on_timeout = [&] { fired << QStringLiteral("a@%1").arg(clock.now_ms()); };
    b->on_timeout = [&] { fired << QStringLiteral("b@%1").arg(clock.now_ms()); };
    a->start(300);
    b->start(500);
    clock.advance(1000);
    // With intervals of 300 and 500, a is due at 300, 600 and 900, and b at 500 and 1000. The
    // handlers run merged in time order.
    QCOMPARE(fired, (QStringList{"a@300", "b@500", "a@600", "a@900", "b@1000"}));
    QCOMPARE(clock.now_ms(), 1000);
  }

  void one_shot_and_rearm_from_handler() {
    ManualClock clock;
    int fired = 0;
    auto t = clock.make_timer();
    t->on_timeout = [&] {
      ++fired;
      t->stop();
    };
    t->start(1300);
    // This is one millisecond short of the 1300 interval, so the timer fires only on the next 1 ms
    // step.
    clock.advance(1299);
    QCOMPARE(fired, 0);
    clock.advance(1);
    QCOMPARE(fired, 1);
    clock.advance(10000);
    QCOMPARE(fired, 1);
    QVERIFY(!t->running());
    // With no timer running, next_due reads -1.
    QCOMPARE(clock.next_due(), -1);
  }

  void interval_zero_means_stopped_and_handler_may_delete_timer() {
    ManualClock clock;
    auto t = clock.make_timer();
    int fired = 0;
    t->on_timeout = [&] { ++fired; };
    clock.advance(5000);  // enabled but without an interval, as at design time
    QCOMPARE(fired, 0);
    t->set_interval(1000);
    t->on_timeout = [&] {
      ++fired;
      // The handler resets t while it is running. One firing over 5000 ms, five intervals, shows
      // that no later timeout reaches the dropped timer.
      t.reset();
    };
    clock.advance(5000);
    QCOMPARE(fired, 1);
  }
};

QTEST_APPLESS_MAIN(TestManualClock)
#include "tst_manual_clock.moc"

/*
 * Drives a ReviewBoard on the simulated clock through a salary review and checks what reaches the
 * pilot and the disk. The board reports each band step through its callbacks at fixed ticks, then
 * gives a verdict at one later tick and saves it to the career file, keeping the earlier file as
 * the backup. `watch` hooks the callbacks into a `Run`, so each test can compare the order and
 * timing of what was shown. The three cases are a normal review, a flight saved by another writer
 * before the verdict, and a save that fails part way.
 */
#include "gpsatc/career_flight.h"
#include "gpsatc/career_lock.h"
#include "gpsatc/career_update.h"
#include "gpsatc/flight_update.h"
#include "gpsatc/review_board.h"
#include "test_context.h"
#include "write_limit.h"

#include <QTest>

using namespace sv;

namespace {

// Salary 16000; band amounts +2000, +1500, 0 and -400; total average 95.
CareerRecord due_record() {
  CareerRecord r = new_career_record(QStringLiteral("Ann"));
  // The last value is the total average; the first four give the four band amounts the steps
  // report.
  r.Avg = {95, 90, 55, 45, 95};
  // The verdict sets SegmentsLeft to 100 and PeriodFlights to 0 but leaves LifetimeSegments at
  // 101, so these starting values show which fields it resets.
  r.SegmentsLeft = -1;
  r.LifetimeSegments = 101;
  r.PeriodFlights = 20;
  return r;
}

// Collects what the board's callbacks report, in the order they fire.
struct Run {
  // One entry per on_message_shown call; the first test expects shown and hidden to alternate.
  QList<bool> message;
  QStringList steps;  // "tick:step:amount"
  // Counts on_verdict calls; the tests expect exactly one, even after many further ticks.
  int verdicts = 0;
};

// The lambdas capture `run` and `board` by reference, so both must outlive every tick that can
// still fire a callback.
void watch(ReviewBoard& board, Run& run) {
  board.on_message_shown = [&run](bool shown) { run.message.append(shown); };
  // The tick is read when the callback fires, so each entry records when its step happened; a step
  // with no amount prints "-".
  board.on_step = [&run, &board](int step, std::optional<int32_t> amount) {
    run.steps.append(QStringLiteral("%1:%2:%3").arg(board.tick()).arg(step).arg(amount ? QString::number(*amount)
                                                                                       : QStringLiteral("-")));
  };
  board.on_verdict = [&run] { ++run.verdicts; };
}

}  // namespace

class TestReviewBoard : public QObject {
  Q_OBJECT
 private slots:
  // Step ticks fall five apart, from 7 to 27, and the verdict comes one tick after tick 31.
  void the_board_checks_step_by_step_then_gives_its_verdict() {
    test::TestContext t;
    // The record is written to disk first, so that the verdict has a file to replace and a backup
    // to make.
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), due_record(), CareerWriter::FlightUpdate, false).ok);
    const QByteArray before = test::read_file(t.folder.path(QLatin1String(kCareerFile)));
    // Set to -1 only so that the next check shows the board's constructor resetting it to 0.
    t.state.windows.AtcActive = -1;
    ReviewBoard board(t.ctx, due_record());
    Run run;
    watch(board, run);
    QCOMPARE(t.state.windows.AtcActive, int16_t(0));
    // After 31 ticks all five steps have run but the verdict has not, so the file must still match
    // `before`.
    t.clock.advance(31 * kReviewTickMs);
    QCOMPARE(run.message, (QList<bool>{true, false, true, false, true}));
    QCOMPARE(run.steps, (QStringList{"7:0:2000", "12:1:1500", "17:2:0", "22:3:-400", "27:4:-"}));
    // The adjustment is the sum of the band amounts: 2000 + 1500 + 0 - 400 = 3100.
    QCOMPARE(board.adjust(), 3100);
    QCOMPARE(run.verdicts, 0);
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerFile))), before);

    t.clock.advance(kReviewTickMs);
    QCOMPARE(run.verdicts, 1);
    QVERIFY(board.saved().ok);
    // New salary = old x 1.2 + adjustment: 16000 x 1.2 = 19200, and 19200 + 3100 = 22300.
    QCOMPARE(board.verdict()->salary, 22300);
    // The message states the raise 22300 - 16000 = 6300.
    QVERIFY(board.verdict()->message.contains(QStringLiteral("$6300 ")));
    // The backup holds exactly the bytes the file had before the verdict.
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerBackup))), before);
    const CareerRead read = DecodeCareerFile(t.folder);
    // The salary is stored as text and read back with a leading space.
    QCOMPARE(read.record.Salary, QStringLiteral(" 22300"));
    QCOMPARE(read.record.SegmentsLeft, 100);
    QCOMPARE(read.record.PeriodFlights, 0);
    QCOMPARE(read.record.LifetimeSegments, 101);
    QCOMPARE(board.record().Salary, read.record.Salary);
    // Later ticks change nothing.
    t.clock.advance(60 * kReviewTickMs);
    QCOMPARE(run.verdicts, 1);
    QVERIFY(t.box.shown.isEmpty());

    // A second review in the same run starts its adjustment from 0.
    CareerRecord second = read.record;
    // Avg is set again so that the second board sees the same bands and so the same 3100.
    second.Avg = {95, 90, 55, 45, 95};
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), second, CareerWriter::FlightUpdate, false).ok);
    ReviewBoard again(t.ctx, second);
    t.clock.advance(kVerdictTick * kReviewTickMs);
    // 3100 rather than 6200 shows that the first board's sum does not carry over.
    QCOMPARE(again.adjust(), 3100);
    QCOMPARE(again.verdict()->salary, 26760 + 3100);  // 22300 x 1.2 + 3100
  }

  // A flight another program saves while the board sits changes the record
  // the board judged: its verdict no longer fits and is not written, the
  // flight keeps its ratings and legs, and the pilot is told.
  void a_flight_saved_meanwhile_is_kept_and_the_verdict_not_written() {
    test::TestContext t;
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), due_record(), CareerWriter::FlightUpdate, false).ok);
    ReviewBoard board(t.ctx, due_record());
    Run run;
    watch(board, run);
    // Stops one tick before the verdict, so the flight lands between the steps and the verdict.
    t.clock.advance((kVerdictTick - 1) * kReviewTickMs);
    CareerFlight flight;
    flight.ratings = {40, 40, 40, 40, 40};
    flight.segments = 7;
    // update_career hands the callback the record as it is on disk, and fold_flight adds the
    // flight to it.
    const CareerUpdate flown = update_career(t.folder, CareerWriter::FlightUpdate, [&](const CareerRecord& now) {
      return CareerChange{fold_flight(now, flight), {}};
    });
    QVERIFY(flown.ok());
    const QByteArray saved = test::read_file(t.folder.path(QLatin1String(kCareerFile)));
    const QByteArray backup = test::read_file(t.folder.path(QLatin1String(kCareerBackup)));
    // At the verdict tick the board finds the record changed, so it shows the outdated notice and
    // writes nothing.
    t.clock.advance(kReviewTickMs);
    QCOMPARE(run.verdicts, 1);
    QVERIFY(!board.saved().ok);
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kBoardOutdatedText)});
    // Both the file and the backup still hold the bytes the flight save left.
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerFile))), saved);
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerBackup))), backup);
    QCOMPARE(DecodeCareerFile(t.folder).record, flown.after);
    // The folded flight raised PeriodFlights from 20 to 21, and the refused verdict did not reset
    // it.
    QCOMPARE(flown.after.PeriodFlights, 21);
  }

  void a_verdict_that_cannot_be_saved_changes_nothing() {
    test::TestContext t;
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), due_record(), CareerWriter::FlightUpdate, false).ok);
    const QByteArray before = test::read_file(t.folder.path(QLatin1String(kCareerFile)));
    ReviewBoard board(t.ctx, due_record());
    Run run;
    watch(board, run);
    t.clock.advance((kVerdictTick - 1) * kReviewTickMs);
    {
      // The limit holds only inside this block, so only the verdict tick's writes meet it.
      const test::WriteLimit disk_full(16);
      t.clock.advance(kReviewTickMs);
    }
    QCOMPARE(run.verdicts, 1);
    QVERIFY(!board.saved().ok);
    // The board's record keeps the old salary when the save fails.
    QCOMPARE(board.record().Salary, QStringLiteral("16000"));
    QCOMPARE(t.box.shown.size(), 1);
    QCOMPARE(t.box.shown[0].title, QStringLiteral("Error!"));
    // The error text names the backup file.
    QVERIFY2(t.box.shown[0].text.contains(QLatin1String(kCareerBackup)), qPrintable(t.box.shown[0].text));
    QCOMPARE(test::read_file(t.folder.path(QLatin1String(kCareerFile))), before);
    // A failed save leaves no backup file behind.
    QVERIFY(!t.folder.exists(QLatin1String(kCareerBackup)));
  }
};

QTEST_GUILESS_MAIN(TestReviewBoard)
#include "tst_review_board.moc"

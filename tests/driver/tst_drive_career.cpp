// svdrive career: a career started, flown segment by segment into its
// review and reviewed, a career ATC flight folded in; a missing, damaged or unwritable career file stops
// every command with a message and leaves the files as they were; a name the record cannot hold is refused;
// a change decided while another program changes the career waits for it and loses nothing.
#include "driver_run.h"
#include "gpsatc/career_file.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/career_lock.h"
#include "gpsatc/flight_update.h"
#include "gpsatc/review_board.h"
#include "lock_tries.h"
#include "shared/program_folder.h"
#include "test_context.h"
#include "write_limit.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

// kCareerFile and kCareerBackup are the pilot.dat and pilot.bak that the messages checked below
// name.
const QString kDat = QLatin1String(kCareerFile);
const QString kBak = QLatin1String(kCareerBackup);

// Joins the output lines, for failure messages and for matches that span several lines.
QString joined(const test::DriverRun& run) { return run.lines.join(u'\n'); }

// The career files of the folder with their bytes.
QMap<QString, QByteArray> career_files(const QTemporaryDir& home) {
  QMap<QString, QByteArray> files;
  // The pilot* filter also catches hidden entries and anything else a command may leave. A folder
  // maps to a marker, so a pilot.dat folder compares too.
  for (const QFileInfo& f : QDir(home.path()).entryInfoList({QStringLiteral("pilot*")}, QDir::AllEntries | QDir::Hidden))
    files.insert(f.fileName(), f.isDir() ? QByteArray("(folder)") : test::read_file(f.filePath()));
  return files;
}

// Arguments for one career flight: the four ratings joined by commas, then the leg count. The
// callsign and destination stay fixed so the output lines can be matched.
QStringList flight(double alt, double hdg, double spd, double misc, int legs) {
  return {"career", "flight", "--ratings", QStringLiteral("%1,%2,%3,%4").arg(alt).arg(hdg).arg(spd).arg(misc),
          "--segments", QString::number(legs), "--callsign", "Skyvane 12", "--dest", "KCLT"};
}

}  // namespace

class TestDriveCareer : public QObject {
  Q_OBJECT
 private slots:
  void a_career_from_its_start_to_its_first_review() {
    QTemporaryDir home;
    const test::DriverRun started = test::drive(home, {"career", "new", "Ann", "Flyer"});
    QCOMPARE(started.status, 0);
    QVERIFY2(started.lines.contains(QStringLiteral("PilotName: Ann Flyer")), qPrintable(joined(started)));
    // A new career starts with 100 segments to its review and a salary of 16000.
    QVERIFY(started.lines.contains(QStringLiteral("SegmentsLeft: 100")));
    QVERIFY(started.lines.contains(QStringLiteral("Salary: 16000")));
    // A second "new" must be refused rather than overwrite the first career.
    QCOMPARE(test::drive(home, {"career", "new", "Bob"}).status, 1);  // a career is there already

    // Kept to prove that the backup written by the flight is the career as it was before the
    // flight.
    const QByteArray before = test::read_file(home.filePath(kDat));
    const test::DriverRun first = test::drive(home, flight(80, 90, 70, 100, 60));
    QCOMPARE(first.status, 0);
    // The total is the mean of the four ratings: (80 + 90 + 70 + 100) / 4 = 85.
    QVERIFY2(first.lines.contains(QStringLiteral("ratings: Altitude Hold Rating 80, Heading Hold Rating 90, Speed "
                                                 "Hold rating 70, Misc. Piloting Rating 100, Total Aggregate Rating "
                                                 "85")),
             qPrintable(joined(first)));
    QVERIFY(first.lines.contains(QStringLiteral("flight: Skyvane 12 to KCLT, 60 legs")));
    QVERIFY(first.lines.contains(QStringLiteral("PeriodFlights: 1")));
    QVERIFY(first.lines.contains(QStringLiteral("backup pilot.bak")));
    QCOMPARE(test::read_file(home.filePath(kBak)), before);

    const test::DriverRun shown = test::drive(home, {"career", "show"});
    QCOMPARE(shown.status, 0);
    QVERIFY(shown.lines.contains(QStringLiteral("AvgTotal: 85")));
    QVERIFY(shown.lines.contains(QStringLiteral("LifetimeSegments: 60")));
    QVERIFY(shown.lines.contains(QStringLiteral("Current career period: 1 total flight circuits.")));
    // 100 segments minus the 60 legs flown leave 40.
    QVERIFY(shown.lines.contains(QStringLiteral("Flight segments left until your review. 40")));
    QVERIFY(!shown.lines.contains(QStringLiteral("review due")));
    // A review asked for before the segments are used up fails with status 1.
    QCOMPARE(test::drive(home, {"career", "review"}).status, 1);  // not due yet

    // 45 legs more use the segments up; the record keeps the count below 1.
    const test::DriverRun second = test::drive(home, flight(120, 100, 100, -5, 45));
    // The averages agree with each rating held to 0..100 first: altitude (80 + 100) / 2 = 90 and
    // misc (100 + 0) / 2 = 50.
    QVERIFY2(second.lines.contains(QStringLiteral("averages: Altitude Hold Rating 90, Heading Hold Rating 95, Speed "
                                                  "Hold rating 85, Misc. Piloting Rating 50, Total Aggregate Rating "
                                                  "82")),
             qPrintable(joined(second)));
    // 60 + 45 = 105 legs against 100 leaves -5 in the record, while the line shown below stops at
    // 0.
    QVERIFY(second.lines.contains(QStringLiteral("SegmentsLeft: -5")));
    QVERIFY(second.lines.contains(QStringLiteral("Flight segments left until your review. 0")));
    QVERIFY(second.lines.contains(QStringLiteral("review due")));

    // Bands +1500 (90), +2000 (95), +1500 (85), -400 (50); a total of 82 makes a Captain: 16000 x 1.15 + 4600.
    const test::DriverRun review = test::drive(home, {"career", "review"});
    QCOMPARE(review.status, 0);
    const QString text = joined(review);
    // Each board step is stamped 5 simulated seconds after the one before, from 7 s to 32 s.
    QVERIFY2(text.contains(QStringLiteral("7 s Checking your directional tracking ability. (Altitude Hold Rating "
                                          "90: +1500)\n12 s Checking your ability to hold altitude. (Heading Hold "
                                          "Rating 95: +2000)\n17 s Checking your ability to maintain speed. (Speed "
                                          "Hold rating 85: +1500)\n22 s Checking other various piloting factors. "
                                          "(Misc. Piloting Rating 50: -400)\n27 s Looking over your flight history and "
                                          "making career evaluation.\n32 s The Flight Board is very happy with your "
                                          "performance and decides to give you a raise of $7000 in hopes")),
             qPrintable(text));
    // 16000 x 1.15 = 18400, plus bands of 1500 + 2000 + 1500 - 400 = 4600, gives 23000, a raise of
    // 7000.
    QVERIFY(review.lines.contains(QStringLiteral("salary: 23000")));
    // The review opens a new period: segments go back to 100 and the period's flights to 0, while
    // the lifetime segments keep 105.
    QVERIFY(review.lines.contains(QStringLiteral("SegmentsLeft: 100")));
    QVERIFY(review.lines.contains(QStringLiteral("PeriodFlights: 0")));
    QVERIFY(review.lines.contains(QStringLiteral("LifetimeSegments: 105")));
    QVERIFY(review.lines.contains(
        QStringLiteral("RatingText: You currently have a rating of Captain. Many pilots have yet to achive your skill "
                       "level.")));
    // A later show reads the raise back from the saved file.
    QCOMPARE(test::drive(home, {"career", "show"}).lines.contains(QStringLiteral("Salary: 23000")), true);
  }

  void a_career_atc_flight_ends_in_the_flight_update() {
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    const QString route = test::write_file(home.filePath(QStringLiteral("short.route")),
                                           "Boiler, 40.5561, -87.0692, 6000, 250\n"
                                           "Peotone, 41.2697, -87.7911, 4000, 220\n"
                                           "O'Hare, 41.9786, -87.9047, 2000, 180\n");
    // The career made by "new" turns this ATC flight into a career flight, and --auto-roger lets
    // it run without answers.
    const test::DriverRun flown =
        test::drive(home, {"atc", "--route", route, "--auto-roger", "--callsign", "Skyvane 12"});
    QCOMPARE(flown.status, 0);
    // The rating, then the update it hands over.
    static const QRegularExpression rated(QStringLiteral(" rating .* total=(\\d+) segments=(\\d+)$"));
    qsizetype at = -1;
    QRegularExpressionMatch m;
    // Stops at the first rating line, so m still holds that match after the loop.
    for (qsizetype i = 0; i < flown.lines.size() && at < 0; ++i)
      if ((m = rated.match(flown.lines[i])).hasMatch()) at = i;
    QVERIFY2(at >= 0, qPrintable(joined(flown)));
    const int legs = m.captured(2).toInt();
    QVERIFY(legs > 0);
    // Everything after the rating is the flight update it hands over, ending with the backup line.
    const QStringList update = flown.lines.mid(at + 1);
    QVERIFY2(update.value(0).startsWith(QStringLiteral("flight: Skyvane 12 to ")), qPrintable(joined(flown)));
    QVERIFY(update.contains(QStringLiteral("AvgTotal: ") + m.captured(1)));
    QCOMPARE(update.last(), QStringLiteral("backup pilot.bak"));

    const test::DriverRun shown = test::drive(home, {"career", "show"});
    QVERIFY(shown.lines.contains(QStringLiteral("Current career period: 1 total flight circuits.")));
    QVERIFY(shown.lines.contains(QStringLiteral("LifetimeSegments: %1").arg(legs)));
    // A fresh career has 100 segments, so the update leaves 100 minus the rated legs.
    QVERIFY(shown.lines.contains(QStringLiteral("Flight segments left until your review. %1").arg(100 - legs)));
  }

  void a_bad_career_file_stops_every_command_data() {
    QTest::addColumn<QString>("how");
    // Every way pilot.dat can be unusable: absent, unwritable because of the folder or a full
    // disk, a folder in its place, too short, noise, or empty.
    for (const char* how : {"missing", "read-only folder", "full disk", "folder", "five lines", "random bytes", "empty"})
      QTest::newRow(how) << QString::fromLatin1(how);
  }
  void a_bad_career_file_stops_every_command() {
    QFETCH(QString, how);
    QTemporaryDir home;
    QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    QCOMPARE(test::drive(home, flight(50, 50, 50, 50, 100)).status, 0);  // a review is due, pilot.bak is there
    const QByteArray good = test::read_file(home.filePath(kDat));
    // Removing the file first leaves pilot.dat missing; the branches below then put back a folder,
    // bad bytes or the good record.
    QFile::remove(home.filePath(kDat));
    if (how == QLatin1String("folder")) QVERIFY(QDir(home.path()).mkdir(kDat));
    else if (how == QLatin1String("five lines")) test::write_file(home.filePath(kDat), scramble("Ann\r\n0\r\n0\r\n0\r\n0\r\n"));
    else if (how == QLatin1String("empty")) test::write_file(home.filePath(kDat), QByteArray());
    else if (how == QLatin1String("random bytes")) {
      // 160 bytes from a fixed seed, so the noise is the same on every run; fillRange counts
      // quint32 words, hence size / 4.
      QByteArray noise(160, '\0');
      QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
      test::write_file(home.filePath(kDat), noise);
    } else if (how != QLatin1String("missing")) {
      // The read-only folder and full disk cases keep the good record, so the failure can only
      // come from writing.
      test::write_file(home.filePath(kDat), good);
    }
    // Each failed command is compared with this snapshot, so none may change, add or remove a
    // career file.
    const auto before = career_files(home);
    const QList<QStringList> commands = {{"career", "show"}, flight(80, 80, 80, 80, 3), {"career", "review"}};
    for (const QStringList& command : commands) {
      test::DriverRun run;
      if (how == QLatin1String("read-only folder")) {
        // show only reads, so it is skipped in the cases where the fault is in writing.
        if (command[1] == QLatin1String("show")) continue;  // reading needs no write
        // With owner read and search only, no entry can be created, renamed or removed in the
        // folder.
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner);
        run = test::drive(home, command);
        // Write permission comes back before any check can return, so the temporary folder can
        // still be removed.
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      } else if (how == QLatin1String("full disk")) {
        if (command[1] == QLatin1String("show")) continue;
        // disk_full lives only for this one drive call.
        const test::WriteLimit disk_full(64);
        run = test::drive(home, command);
      } else {
        run = test::drive(home, command);
      }
      QVERIFY2(run.status == 1, qPrintable(command.join(u' ') + u'\n' + joined(run)));
      const QString text = joined(run);
      // A missing file must name pilot.dat. Folder and disk faults need only name a pilot. file.
      // The damaged cases must say "damaged".
      QVERIFY2(text.contains(how == QLatin1String("missing") ? QStringLiteral("There is no career file pilot.dat")
                             : how.endsWith(QLatin1String("disk")) || how.endsWith(QLatin1String("folder"))
                                 ? QStringLiteral("pilot.")
                                 : QStringLiteral("damaged")),
               qPrintable(text));
      QCOMPARE(career_files(home), before);
    }
  }

  // A name with a line break would write record lines of its own; one the
  // record's code page cannot hold would lose its letters.
  void a_name_the_record_cannot_hold_is_refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("line break") << "Evil\r\n100" << "A pilot name must be one line";
    QTest::newRow("tab") << "Ann\tFlyer" << "A pilot name must be one line";
    // Zoë and Ñ fit the code page; 日本 is the first part that does not, and the message names it.
    QTest::newRow("outside the code page") << "Zoë Ñ 日本" << "A pilot name cannot hold 日本: the career file keeps only";
    // 😀 lies outside the first plane, and the message names the whole character.
    QTest::newRow("beyond the first plane") << "Ann 😀 Flyer 😀" << "A pilot name cannot hold 😀: the career";
  }
  void a_name_the_record_cannot_hold_is_refused() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir home;
    const test::DriverRun run = test::drive(home, {"career", "new", name});
    QCOMPARE(run.status, 1);
    QVERIFY2(joined(run).contains(message), qPrintable(joined(run)));
    // The refusal comes before any confirmation prompt.
    QVERIFY(!joined(run).contains(QStringLiteral("Proceed?")));
    // A refused name leaves no career file of any kind behind.
    QVERIFY(career_files(home).isEmpty());
    // The letters of the code page are a name.
    QCOMPARE(test::drive(home, {"career", "new", "Zoë Ñ"}).status, 0);
    // Decoding the saved file gives the name back whole, so these letters survive the record's
    // code page.
    QCOMPARE(DecodeCareerFile(ProgramFolder(home.path())).record.PilotName, QStringLiteral("Zoë Ñ"));
  }

  // Another program changes the career while svdrive decides a change of its
  // own: this test holds the career's lock from its read to its write and
  // lets go once svdrive has found the lock busy and tries again (or, holding
  // on, once svdrive has given up). svdrive then decides on what was saved:
  // its flight joins it, while a new career or a review decided on the record
  // before is refused with a message. Nothing is lost silently.
  void two_programs_at_once_lose_nothing_data() {
    QTest::addColumn<QString>("career");  // what the folder holds first: "none", "new" or "due" for review
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<bool>("first_holds_on");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("flights");  // the period's flights at the end, and the lifetime segments
    QTest::addColumn<int>("lifetime");
    // Each row's svdrive flight has 5 legs; the test's own flight, mine below, has 3.
    const QStringList fly = flight(60, 60, 60, 60, 5);
    // Both flights are kept: 2 in the period and 3 + 5 lifetime segments.
    QTest::newRow("a flight waits for a flight") << "new" << fly << false << 0 << QString() << 2 << 3 + 5;
    // While the lock is held until svdrive exits, its flight fails and only the test's 3 segments
    // are saved.
    QTest::newRow("a flight gives up") << "new" << fly << true << 1
                                       << "[Error!] The career could not be saved, pilot.dat was not written: another "
                                          "program is changing the career at this moment"
                                       << 1 << 3;
    // With no career at first, the test starts Ann's and flies 3 segments; svdrive's "new Bob"
    // must then be refused rather than replace it.
    QTest::newRow("a new career waits for one started and flown")
        << "none" << QStringList{"career", "new", "Bob"} << false << 1
        << "[Error!] Meanwhile another program started the career of Ann in pilot.dat; a new career would replace "
           "it, so none was started."
        << 1 << 3;
    // The review was decided on the due record and is outdated once the test's flight is saved,
    // which leaves 100 + 3 lifetime segments and 2 flights.
    QTest::newRow("a review waits for a flight")
        << "due" << QStringList{"career", "review"} << false << 1
        << QStringLiteral("[Error!] ") + QLatin1String(kBoardOutdatedText) << 2 << 100 + 3;
  }
  void two_programs_at_once_lose_nothing() {
    QFETCH(QString, career);
    QFETCH(QStringList, command);
    QFETCH(bool, first_holds_on);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(int, flights);
    QFETCH(int, lifetime);
    QTemporaryDir home;
    if (career != QLatin1String("none")) QCOMPARE(test::drive(home, {"career", "new", "Ann"}).status, 0);
    // "due" flies 100 legs, so a review is due before the test's flight.
    if (career == QLatin1String("due")) QCOMPARE(test::drive(home, flight(50, 50, 50, 50, 100)).status, 0);
    const ProgramFolder folder(home.path());
    CareerFlight mine;
    // The test's own flight: every rating 80 and 3 segments.
    mine.ratings = {80, 80, 80, 80, 80};
    mine.segments = 3;
    QProcess second;
    // Merged channels let readAll below see error and normal output together.
    second.setProcessChannelMode(QProcess::MergedChannels);
    {
      // The lock covers the read, svdrive's start and the write, and is let go at the closing
      // brace.
      const CareerLock lock(folder);
      QVERIFY(lock.held());
      const CareerRead read = DecodeCareerFile(folder);
      const test::LockTries tries(folder.path(QLatin1String(kCareerLockFile)));
      second.start(QStringLiteral(SV_SVDRIVE), QStringList{"--home", home.path()} + command);
      // When holding on, svdrive must finish while the lock is still held; otherwise the lock is
      // let go only after svdrive's tries are seen.
      if (first_holds_on) QVERIFY(second.waitForFinished(60000));
      else QVERIFY2(tries.wait(2, second), "svdrive did not wait for the lock");
      // Without a career, the other program starts Ann's and flies it.
      const CareerRecord before = read.status == CareerRead::Ok ? read.record : new_career_record("Ann");
      // The write goes through the held lock, so it is saved before svdrive can get the lock.
      QVERIFY(EncodeCareerFile(lock, fold_flight(before, mine), CareerWriter::FlightUpdate, true).ok);
    }
    // In the holding-on row, svdrive has already exited.
    QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    const QString text = QString::fromUtf8(second.readAll());
    QVERIFY2(second.exitCode() == status, qPrintable(text));
    // Rows without a message must show no error at all.
    QVERIFY2(said.isEmpty() ? !text.contains(QStringLiteral("[Error!]")) : text.contains(said), qPrintable(text));
    const CareerRecord now = DecodeCareerFile(folder).record;
    // Ann stays the pilot in every row, even the one where svdrive tried to start Bob.
    QCOMPARE(now.PilotName, QStringLiteral("Ann"));
    QCOMPARE(now.PeriodFlights, flights);
    QCOMPARE(now.LifetimeSegments, lifetime);
    // Once both programs are done the lock file is gone, so neither leaves the career locked.
    QVERIFY(!folder.exists(QLatin1String(kCareerLockFile)));
  }
};

QTEST_MAIN(TestDriveCareer)
#include "tst_drive_career.moc"

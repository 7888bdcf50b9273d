/*
 * Tests for reading and writing the scrambled career file, its start, its lock and its backup, run
 * in a fresh folder per test that each test's TestContext supplies. A write first takes a
 * CareerLock on the folder and passes it to EncodeCareerFile, which may copy the old file to the
 * backup before writing. DecodeCareerFile reads the file back and reports Ok, Damaged or Missing.
 * Each test that checks a refusal takes a snapshot of the folder before the attempt and compares
 * it with one taken after, so any file made, changed or left behind shows up.
 */
#include "gpsatc/career_file.h"
#include "gpsatc/career_lock.h"
#include "gpsatc/career_update.h"
#include "gpsatc/signin.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "test_context.h"
#include "write_limit.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <thread>

using namespace sv;

namespace {

// Held as QString so they compare directly with the file names that snapshot uses as keys and with
// the file a failed write reports.
const QString kDat = QLatin1String(kCareerFile);
const QString kBak = QLatin1String(kCareerBackup);

// A record after a few flights; SegmentsLeft is negative so the tests see how a negative number is
// written (as "-2", with no leading blank).
CareerRecord flown(const QString& name) {
  CareerRecord r = new_career_record(name);
  r.Avg = {67, 70, 63, 73, 68};
  r.SegmentsLeft = -2;
  r.LifetimeSegments = 5;
  r.PeriodFlights = 3;
  return r;
}

// Every entry of the folder with its bytes, or what else it is (a link is
// not followed, a pipe not opened), to show that nothing changed.
QMap<QString, QByteArray> snapshot(const ProgramFolder& folder) {
  QMap<QString, QByteArray> files;
  // Hidden and System are included so lock files and pipes are listed too.
  for (const QFileInfo& f :
       QDir(folder.dir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    QByteArray what;
    // The link test comes first because QFileInfo::isFile and isDir follow a link; this way a link
    // is recorded by its target, never by what it points at.
    if (f.isSymLink()) what = "(link to " + QFile::encodeName(f.symLinkTarget()) + ')';
    else if (f.isDir()) what = "(folder)";
    else if (!f.isFile()) what = "(not a file)";
    else what = test::read_file(f.filePath());
    files.insert(f.fileName(), what);
  }
  return files;
}

}  // namespace

class TestCareerFile : public QObject {
  Q_OBJECT
 private slots:
  // Scrambling twice over every byte value gives the input back at the same length, and a plain
  // name does not show through.
  void scrambling_is_its_own_inverse_and_keeps_positions() {
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    QCOMPARE(scramble(scramble(all)), all);
    QCOMPARE(scramble(all).size(), 256);
    QVERIFY(!scramble(QByteArray("Ann Flyer")).contains("Ann"));
    // Written over a longer old content, the old tail stays.
    const QByteArray old = scramble("0123456789");
    // The second argument lays the new bytes over older scrambled content: "ab" over "0123456789"
    // unscrambles to "ab23456789", so each byte is scrambled by its position alone.
    QCOMPARE(scramble(scramble("ab", old)), QByteArray("ab23456789"));
  }

  // The three writers differ only in blanks: StartCareer writes a bare "0" for each average,
  // FlightUpdate puts a blank before each non-negative average but not before "-2", and Review
  // also pads the period flights (" 3").
  void record_lines_take_the_writers_number_forms() {
    const CareerRecord r = flown(QStringLiteral("Ann"));
    const QString rank = QLatin1String(kFirstRatingText);
    QCOMPARE(career_lines(new_career_record(QStringLiteral("Ann")), CareerWriter::StartCareer),
             (QStringList{"Ann", "0", "0", "0", "0", "0", "100", "16000", rank, "0", "0"}));
    QCOMPARE(career_lines(r, CareerWriter::FlightUpdate),
             (QStringList{"Ann", " 67", " 70", " 63", " 73", " 68", "-2", "16000", rank, "5", "3"}));
    QCOMPARE(career_lines(r, CareerWriter::Review),
             (QStringList{"Ann", " 67", " 70", " 63", " 73", " 68", "-2", "16000", rank, "5", " 3"}));
    // Read back by their leading numbers, blanks ignored.
    const auto back = parse_career_lines(career_lines(r, CareerWriter::Review) + QStringList{"tail"});
    QVERIFY(back);
    QCOMPARE(back->Avg, r.Avg);
    QCOMPARE(back->SegmentsLeft, -2);
    QCOMPARE(back->PeriodFlights, 3);
    QCOMPARE(back->Salary, QStringLiteral("16000"));
    // Blanks inside a number are skipped and reading stops at the first other character, so " 6
    // 7x" gives 67 and " 16000 " is accepted as a salary.
    QCOMPARE(parse_career_lines({"A", " 6 7x", "0", "0", "0", "0", "1", " 16000 ", "r", "0", "0"})->Avg[0], 67);
  }

  void a_career_file_of_an_earlier_release_reads_back() {
    test::TestContext t;
    // The fixture is copied in under the career file's name, so the file is read exactly as that
    // release left it.
    QVERIFY(QFile::copy(test::fixture(QStringLiteral("gpsatc/pilot.dat")), t.folder.path(kDat)));
    const CareerRead read = DecodeCareerFile(t.folder);
    QCOMPARE(read.status, CareerRead::Ok);
    QCOMPARE(read.record.PilotName, QStringLiteral("Ann Flyer"));
    QCOMPARE(read.record.Avg, (std::array<int32_t, 5>{67, 70, 63, 73, 68}));
    QCOMPARE(read.record.SegmentsLeft, 95);
    QCOMPARE(read.record.Salary, QStringLiteral("16000"));
    QCOMPARE(read.record.LifetimeSegments, 5);
    QCOMPARE(read.record.PeriodFlights, 3);
  }

  void encode_writes_n_bytes_and_keeps_a_longer_tail() {
    test::TestContext t;
    const CareerRecord long_name = flown(QStringLiteral("Annabel Flyer-Longname"));
    // The lock is a temporary, so it is held through the call and let go at the end of the
    // statement.
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), long_name, CareerWriter::FlightUpdate, false).ok);
    const QByteArray first = test::read_file(t.folder.path(kDat));
    QCOMPARE(first, scramble(text::encode_lines(career_lines(long_name, CareerWriter::FlightUpdate))));

    const CareerRecord short_name = flown(QStringLiteral("Ann"));
    // A 22-letter name is written first, then "Ann" over it, so the second content is shorter than
    // the first.
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), short_name, CareerWriter::FlightUpdate, false).ok);
    const QByteArray second = test::read_file(t.folder.path(kDat));
    const QByteArray plain = text::encode_lines(career_lines(short_name, CareerWriter::FlightUpdate));
    // The shorter write keeps the file's length: the bytes past the new lines are the old
    // record's, and decoding still reads "Ann" because lines after the record are ignored.
    QCOMPARE(second.size(), first.size());
    QCOMPARE(second.mid(plain.size()), first.mid(plain.size()));
    const CareerRead read = DecodeCareerFile(t.folder);
    QCOMPARE(read.status, CareerRead::Ok);
    QCOMPARE(read.record.PilotName, QStringLiteral("Ann"));
    // With the backup flag false, no pilot.bak is made.
    QVERIFY(!t.folder.exists(kBak));
  }

  // A new career is made only where the lock finds no career file: one found
  // there was made by another program since the pilot was asked, and stays.
  void start_career_scrambles_a_new_record_where_none_is() {
    test::TestContext t;
    QVERIFY(start_career(t.folder, QStringLiteral("Ann Flyer")).ok());
    const QByteArray started = test::read_file(t.folder.path(kDat));
    QCOMPARE(started, scramble(text::encode_lines(career_lines(new_career_record(QStringLiteral("Ann Flyer")),
                                                               CareerWriter::StartCareer))));
    QCOMPARE(snapshot(t.folder).keys(), QStringList{kDat});  // no plain copy left behind

    // A second start over a readable career is refused, and the message names the pilot whose
    // career is already there.
    const CareerUpdate over_a_career = start_career(t.folder, QStringLiteral("Bob"));
    QVERIFY(!over_a_career.ok());
    QCOMPARE(career_update_message(over_a_career, QStringLiteral("No career was started.")),
             QStringLiteral("Meanwhile another program started the career of Ann Flyer in pilot.dat; a new career "
                            "would replace it, so none was started."));
    QCOMPARE(snapshot(t.folder), (QMap<QString, QByteArray>{{kDat, started}}));
    // A file holding only a name is not a readable career; it gets a different message, and it too
    // stays as it was.
    t.put(kDat, scramble("Ann\r\n"));
    const CareerUpdate over_a_file = start_career(t.folder, QStringLiteral("Bob"));
    QVERIFY(career_update_message(over_a_file, {}).startsWith(
        QStringLiteral("Meanwhile another program made the career file pilot.dat;")));
    QCOMPARE(snapshot(t.folder), (QMap<QString, QByteArray>{{kDat, scramble("Ann\r\n")}}));
  }

  void unreadable_or_damaged_files_are_told_apart_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("status");
    // Each row gives the plain content; the test scrambles it before writing, so Damaged means bad
    // content and not bad scrambling.
    const QByteArray good = text::encode_lines(career_lines(flown("Ann"), CareerWriter::FlightUpdate));
    QTest::newRow("whole") << good << int(CareerRead::Ok);
    QTest::newRow("empty") << QByteArray() << int(CareerRead::Damaged);
    // Cut before " 68", the fifth average, the file keeps only the name and four averages.
    QTest::newRow("five lines") << good.left(good.indexOf(" 68")) << int(CareerRead::Damaged);
    QByteArray word = good;
    word.replace("-2\r\n", "many\r\n");
    QTest::newRow("word for a number") << word << int(CareerRead::Damaged);
    QByteArray negative = good;
    // Period flights below zero make the file Damaged, although segments left may be negative
    // (flown writes -2).
    negative.replace("5\r\n3\r\n", "5\r\n-1\r\n");
    QTest::newRow("negative period flights") << negative << int(CareerRead::Damaged);
    QByteArray noise(200, '\0');
    // A fixed seed keeps the noise the same on every run; 200 bytes fill 50 quint32 values.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << scramble(noise) << int(CareerRead::Damaged);
  }
  void unreadable_or_damaged_files_are_told_apart() {
    QFETCH(QByteArray, plain);
    QFETCH(int, status);
    test::TestContext t;
    t.put(kDat, scramble(plain));
    QCOMPARE(int(DecodeCareerFile(t.folder).status), status);
    // Decoding never rewrites the file, whatever it finds.
    QCOMPARE(test::read_file(t.folder.path(kDat)), scramble(plain));
  }

  void a_missing_file_is_never_created() {
    test::TestContext t;
    // The check for a readable file leaves no trace: no career file, no lock file.
    QCOMPARE(DecodeCareerFile(t.folder).status, CareerRead::Missing);
    QVERIFY(!career_file_readable(t.folder));
    QVERIFY(snapshot(t.folder).isEmpty());
  }

  // Start Career makes a career only where no career file is at all. One
  // that is there but cannot be read (a failing disk, a pipe, a folder, a
  // link to a career on a disk not plugged in) is refused with its name and
  // why, and stays as it was; so is every later change of it.
  void start_career_refuses_a_career_file_it_cannot_read_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("why");
    QTest::newRow("read error") << "read error" << "Input/output error";
    QTest::newRow("pipe") << "pipe" << "it is not a file";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("link to a missing file") << "dangling link" << "which is not there";
  }
  void start_career_refuses_a_career_file_it_cannot_read() {
    QFETCH(QString, how);
    QFETCH(QString, why);
    test::TestContext t;
    const QString dat = t.folder.path(kDat);
    std::optional<test::ReadFault> read_fault;
    if (how == u"read error") {
      QVERIFY(start_career(t.folder, QStringLiteral("Ann")).ok());
      // A real career is started first, then a read fault on pilot.dat is armed for the rest of
      // the test.
      read_fault.emplace(kDat, 20);
    } else if (how == u"dangling link") {
      QVERIFY(QFile::link(t.folder.path(QStringLiteral("stick/pilot.dat")), dat));
    } else {
      QVERIFY(test::put_stand_in(dat, how));
    }
    const auto before = snapshot(t.folder);
    // The pilot answers Yes, so any refusal must come from the file.
    t.box.answers = {kYes};
    const bool started = confirm_start_career(t.ctx, QStringLiteral("Bob"));
    // An update that keeps the record as it is must still be refused for the same reason, since
    // the file cannot be read.
    const CareerUpdate flown = update_career(t.folder, CareerWriter::FlightUpdate, [](const CareerRecord& r) {
      return CareerChange{r, {}};
    });
    // The fault is lifted before the checks so that the final snapshot can read the folder.
    read_fault.reset();
    QVERIFY(!started);
    // The refusal is the second message shown.
    const QString said = t.box.texts().value(1);
    QVERIFY2(said.startsWith(QStringLiteral("The career file pilot.dat cannot be read, so no new career was started "
                                            "over it: ") +
                             dat),
             qPrintable(said));
    QVERIFY2(said.contains(why), qPrintable(said));
    QVERIFY(!flown.ok());
    QVERIFY2(career_update_message(flown, {}).contains(why), qPrintable(career_update_message(flown, {})));
    QCOMPARE(snapshot(t.folder), before);
  }

  // The holder removes the lock file as it lets go, so a writer may find it
  // there at one look and gone at the next: that is a lock let go, never a
  // read-only file, and the writer takes the lock, waiting as for any holder.
  void a_lock_file_that_comes_and_goes_is_taken() {
    test::TestContext t;
    std::atomic<bool> stop{false};
    // The other thread takes and lets go of the lock in a tight loop with a wait of 0, so the lock
    // file keeps appearing and vanishing.
    std::thread other([&] {
      while (!stop) {
        const CareerLock held(t.folder, 0);
        std::this_thread::yield();
      }
    });
    QStringList refused;
    // Up to 1000 tries with the default wait; the loop stops at the first refusal, whose reason is
    // then printed.
    for (int round = 0; round < 1000 && refused.isEmpty(); ++round) {
      const CareerLock lock(t.folder);
      if (!lock.held()) refused << lock.reason();
    }
    stop = true;
    other.join();
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u'\n')));
    // Once both holders have let go, no lock file is left.
    QVERIFY(!t.folder.exists(QLatin1String(kCareerLockFile)));
  }

  void the_backup_holds_the_previous_record() {
    test::TestContext t;
    QVERIFY(start_career(t.folder, QStringLiteral("Ann")).ok());
    const QByteArray before = test::read_file(t.folder.path(kDat));
    // With the backup flag set, the bytes that were in pilot.dat before the write end up in
    // pilot.bak.
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), flown("Ann"), CareerWriter::FlightUpdate, true).ok);
    QCOMPARE(test::read_file(t.folder.path(kBak)), before);
    QCOMPARE(DecodeCareerFile(t.folder).record.Avg, flown("Ann").Avg);
    // QMap keys are sorted, so the backup is listed before the career file.
    QCOMPARE(snapshot(t.folder).keys(), (QStringList{kBak, kDat}));
  }

  // While one writer holds the career a second is refused and writes
  // nothing; the lock file goes when it is let go, and one left behind by a
  // writer that was killed holds nothing.
  void one_writer_at_a_time() {
    test::TestContext t;
    QVERIFY(start_career(t.folder, QStringLiteral("Ann")).ok());
    const auto before = snapshot(t.folder);
    const QString lock_file = QLatin1String(kCareerLockFile);
    {
      const CareerLock first(t.folder);
      QVERIFY(first.held());
      // A wait of 0 makes the second lock give up at once while the first is held.
      const CareerLock second(t.folder, 0);
      QVERIFY(!second.held());
      // A write through a lock that is not held is refused; it names pilot.dat and the message
      // names the lock file held by the other program.
      const CareerWrite refused = EncodeCareerFile(second, flown("Ann"), CareerWriter::FlightUpdate, true);
      QVERIFY(!refused.ok);
      QCOMPARE(refused.file, kDat);
      QVERIFY2(career_write_message(refused, "Nothing changed.")
                   .contains("another program is changing the career at this moment (it holds " +
                             t.folder.path(lock_file) + ")"),
               qPrintable(refused.reason));
      QVERIFY(t.folder.exists(lock_file));
    }
    QCOMPARE(snapshot(t.folder), before);
    t.put(lock_file, "");
    // The temporary lock is let go at the end of the statement, which removes the lock file it
    // took over.
    QVERIFY(CareerLock(t.folder, 0).held());
    QVERIFY(!t.folder.exists(lock_file));
  }

  void a_failed_write_leaves_both_files_as_they_were_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("file");
    QTest::newRow("full disk") << "full disk" << kBak;
    QTest::newRow("backup is a folder") << "bak folder" << kBak;
    // The folder cannot take the lock file, so the write is refused before the backup is touched.
    QTest::newRow("read-only folder") << "read-only" << kDat;  // not even the lock file goes in
    // The spare copy is staged, the record refused: no pilot.bak appears.
    QTest::newRow("read-only record, no backup yet") << "read-only dat" << kDat;
  }
  void a_failed_write_leaves_both_files_as_they_were() {
    QFETCH(QString, how);
    QFETCH(QString, file);
    test::TestContext t;
    // A readable career is written first so that each row has something to lose.
    QVERIFY(EncodeCareerFile(CareerLock(t.folder), flown("Ann"), CareerWriter::FlightUpdate, false).ok);
    if (how == QLatin1String("bak folder")) QVERIFY(QDir(t.folder.dir()).mkdir(kBak));
    else if (how != QLatin1String("read-only dat")) t.put(kBak, "older backup");
    const auto before = snapshot(t.folder);
    CareerRecord next = flown("Ann");
    next.PeriodFlights = 4;
    CareerWrite write;
    if (how == QLatin1String("full disk")) {
      // The write limit stays in force only in this block, so it applies to the one write.
      const test::WriteLimit disk_full(16);
      write = EncodeCareerFile(CareerLock(t.folder), next, CareerWriter::FlightUpdate, true);
    } else if (how == QLatin1String("read-only")) {
      // The owner's write permission is taken from the folder for the one write and then given
      // back, so the test can still clean the folder up.
      QFile::setPermissions(t.folder.dir(), QFile::ReadOwner | QFile::ExeOwner);
      write = EncodeCareerFile(CareerLock(t.folder), next, CareerWriter::FlightUpdate, true);
      QFile::setPermissions(t.folder.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (how == QLatin1String("read-only dat")) {
      // Only pilot.dat is made read-only; its write permission is given back straight after the
      // call.
      QFile::setPermissions(t.folder.path(kDat), QFile::ReadOwner);
      write = EncodeCareerFile(CareerLock(t.folder), next, CareerWriter::FlightUpdate, true);
      QFile::setPermissions(t.folder.path(kDat), QFile::ReadOwner | QFile::WriteOwner);
    } else {
      write = EncodeCareerFile(CareerLock(t.folder), next, CareerWriter::FlightUpdate, true);
    }
    QVERIFY(!write.ok);
    QCOMPARE(write.file, file);
    QVERIFY2(career_write_message(write, "Nothing changed.").contains(file), qPrintable(write.reason));
    // A failed write leaves no trace, whichever step it failed at.
    QCOMPARE(snapshot(t.folder), before);
  }
};

QTEST_GUILESS_MAIN(TestCareerFile)
#include "tst_career_file.moc"

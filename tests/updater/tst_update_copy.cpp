#include "platform/app_registration.h"
#include "platform/registry.h"
#include "shared/program_folder.h"
#include "update_tree.h"
#include "updater/gauge_copy.h"
#include "updater/headless_install.h"
#include "updater/install_lock.h"
#include "updater/settings_merge.h"
#include "updater/update_copy.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "write_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>

#include <optional>
#include <sys/stat.h>

using namespace sv;

namespace {

// Stands for the installer being killed: it stops where it is, with no
// clean-up of any kind.
struct Killed {};

// Takes each step as the installer does and is killed right after the `last`-th.
struct KilledAfter {
  int last = 0;
  int done = 0;
  bool operator()(FileStep step, const QString& from, const QString& to) {
    const bool taken = take_step(step, from, to);
    if (++done == last) throw Killed{};
    return taken;
  }
};

// The kind of what is at `path`, its link not followed: 'l' a link, 'd' a folder, 'f' a file, 'p' a pipe.
char kind_at(const QString& path) {
  struct stat entry {};
  if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) return '-';
  if (S_ISLNK(entry.st_mode)) return 'l';
  if (S_ISDIR(entry.st_mode)) return 'd';
  if (S_ISFIFO(entry.st_mode)) return 'p';
  return S_ISREG(entry.st_mode) ? 'f' : '?';
}

// A folder outside the program folder, as the user keeps it; `every_file_in` reads it back.
QString pilots_folder(const test::UpdateTree& tree) {
  const QString outside = tree.root.filePath("elsewhere");
  test::write_file(outside + "/mine.txt", "the pilot's own\n");
  test::write_file(outside + "/logs/may.txt", "a flight\n");
  // What an installer's journal looks like, which no run may take for its own.
  test::write_file(outside + "/journal", "svpatch journal\nnew mine.txt\n");
  return outside;
}

QMap<QString, QByteArray> every_file_in(const QString& dir) {
  QMap<QString, QByteArray> files;
  for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
    files.insert(name, test::read_file(dir + "/" + name));
  for (const QString& sub : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    for (auto [name, bytes] : every_file_in(dir + "/" + sub).asKeyValueRange()) files.insert(sub + "/" + name, bytes);
  return files;
}

// A run as the user starts it: the program folder found through the registry.
QString plain_run(const test::UpdateTree& tree, int* status) {
  const QString registry_file = tree.root.filePath("registry.ini");
  Registry(registry_file).set_value(kAppPathsSection, kDefaultValue, tree.in_prog("sv98"));
  QString said;
  QTextStream out(&said);
  *status = run_headless_install({tree.from, {}, registry_file}, out);
  out.flush();
  return said;
}

}  // namespace

class TestUpdateCopy : public QObject {
  Q_OBJECT
 private slots:
  void settings_merge_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("merged");
    QTest::addColumn<int>("added");
    const QByteArray update = "UOM=U\r\nSwitchDist=5\r\nSmartSw=0\r\n";
    QTest::newRow("two keys missing") << QByteArray("UOM=M\r\n") << QByteArray("UOM=M\r\nSwitchDist=5\r\nSmartSw=0\r\n") << 2;
    QTest::newRow("none missing") << update << update << 0;
    QTest::newRow("no last line end") << QByteArray("UOM=M\r\nSwitchDist=9\r\nSmartSw=1")
                                      << QByteArray("UOM=M\r\nSwitchDist=9\r\nSmartSw=1") << 0;
    QTest::newRow("LF file, junk kept") << QByteArray("junk line\nUOM=F\n")
                                        << QByteArray("junk line\nUOM=F\nSwitchDist=5\nSmartSw=0\n") << 2;
    QTest::newRow("key case differs") << QByteArray("uom=M\r\nSwitchDist=1\r\nSmartSw=1\r\n")
                                      << QByteArray("uom=M\r\nSwitchDist=1\r\nSmartSw=1\r\nUOM=U\r\n") << 1;
    QTest::newRow("empty file") << QByteArray() << update << 3;
  }
  void settings_merge() {
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, merged);
    QFETCH(int, added);
    int count = -1;
    QCOMPARE(merge_settings(user, "UOM=U\r\nSwitchDist=5\r\nSmartSw=0\r\n", &count), merged);
    QCOMPARE(count, added);
  }

  void installs_every_file() {
    test::UpdateTree tree;
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY2(result.ok, qPrintable(result.failure_line()));
    QCOMPARE(result.lines.size(), kUpdateFiles.size());
    QCOMPARE(result.lines.first(), QString("copied sv98upd.doc"));
    QVERIFY(result.lines.contains("kept sv98.par, 1 keys added"));
    QVERIFY(result.lines.contains("kept check.txt"));
    for (const QString& name : kUpdateFiles)
      if (name != "sv98.par" && name != "check.txt")
        QCOMPARE(test::read_file(tree.in_prog(name)), test::read_file(tree.from + "/" + name));
    QVERIFY(QFileInfo(tree.in_prog("sv98")).isExecutable());
    QCOMPARE(test::read_file(tree.in_prog("sv98.par")), QByteArray("UOM=M\r\nSwitchDist=9\r\nSmartSw=0\r\n"));
    QCOMPARE(test::read_file(tree.in_prog("check.txt")), QByteArray("My own checklist.\r\n"));
    QVERIFY(!QFileInfo::exists(tree.in_prog(kStagingFolder)));
  }

  // A new folder takes the update's settings and checklist as they are.
  void fresh_folder_takes_them_whole() {
    test::UpdateTree tree;
    QDir(tree.prog).removeRecursively();
    QDir().mkpath(tree.prog);
    QVERIFY(copy_update_files(tree.from, tree.prog, kUpdateFiles).ok);
    QCOMPARE(test::read_file(tree.in_prog("sv98.par")), test::read_file(tree.from + "/sv98.par"));
    QCOMPARE(test::read_file(tree.in_prog("check.txt")), test::read_file(tree.from + "/check.txt"));
  }

  void a_failure_leaves_the_folder_as_it_was() {
    test::UpdateTree tree;
    const auto before = tree.prog_files();
    QFile::remove(tree.from + "/ordark.fpl");
    UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY(!result.ok);
    QCOMPARE(result.failure_line(), QString("failed: ordark.fpl: the update has no such file; restored 0 files"));
    QCOMPARE(tree.prog_files(), before);

    // A write that fails half-way through, as on a full disk.
    test::write_file(tree.from + "/ordark.fpl", "plan\r\n");
    test::write_file(tree.from + "/svgps.gau", QByteArray(64 * 1024, 'g'));
    {
      test::WriteLimit limit(32 * 1024);
      result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    }
    QVERIFY(!result.ok);
    QCOMPARE(result.failed_file, QString("svgps.gau"));
    QCOMPARE(tree.prog_files(), before);
  }

  // A device, a pipe or a folder among the update's files, or a file whose
  // read breaks off, and the user's settings that cannot be read whole: the
  // update is refused before anything changes, naming the file.
  void an_update_file_that_is_not_whole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("users");  // the program folder's file, not the update's
    QTest::addColumn<QString>("fault");
    for (const char* fault : {"read error", "pipe", "/dev/zero", "device", "folder"}) {
      for (const char* name : {"svgps.gau", "sv98.par", "check.txt"})
        QTest::addRow("%s, %s", name, fault) << name << false << fault;
    }
    QTest::newRow("the user's sv98.par, read error") << "sv98.par" << true << "read error";
  }
  void an_update_file_that_is_not_whole() {
    QFETCH(QString, name);
    QFETCH(bool, users);
    QFETCH(QString, fault);
    test::UpdateTree tree;
    test::write_file(tree.in_prog(kGivenChecklistFile), checklist_digest("My own checklist.\r\n"));
    const QString path = users ? tree.in_prog(name) : tree.from + "/" + name;
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read error") read_fault.emplace(path, 8);
    else QVERIFY(test::put_stand_in(path, fault));
    const auto before = tree.prog_files();
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    read_fault.reset();
    QVERIFY(!result.ok);
    QCOMPARE(result.failed_file, name);
    QVERIFY2(result.reason.contains(path), qPrintable(result.reason));
    QCOMPARE(tree.prog_files(), before);
    QVERIFY(!QFileInfo::exists(tree.in_prog(kStagingFolder)));
  }

  // The swap itself fails at the last file: every replaced file comes back.
  void a_failed_swap_is_rolled_back() {
    test::UpdateTree tree;
    const auto before = tree.prog_files();
    const auto refuse_gauge = [](FileStep step, const QString& from, const QString& to) {
      return !to.endsWith("/svgps.gau") && take_step(step, from, to);
    };
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles, refuse_gauge);
    QVERIFY(!result.ok);
    QCOMPARE(result.failure_line(), QString("failed: svgps.gau: the new file cannot be put in place; restored 2 files"));
    QCOMPARE(tree.prog_files(), before);
  }

  // The rollback itself cannot put a file back: the message says where it
  // waits, and the next run puts it back.
  void a_rollback_that_cannot_finish() {
    test::UpdateTree tree;
    const auto refuse_sv98 = [](FileStep step, const QString& from, const QString& to) {
      return !to.endsWith("/sv98") && take_step(step, from, to);
    };
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles, refuse_sv98);
    QVERIFY(!result.ok);
    QVERIFY(!result.put_back);
    QCOMPARE(result.message(), "The update could not be installed: sv98 could not be copied (the new file cannot be "
                               "put in place). Some replaced files could not be put back: they wait in " +
                                   tree.in_prog(kStagingFolder) + ", and the next run of the installer puts them "
                                                                  "back.");
    QCOMPARE(test::read_file(tree.in_prog(QString(kStagingFolder) + "/sv98.replaced")), QByteArray("old program\n"));

    const UpdateCopyResult next = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QCOMPARE(next.interrupted, Interrupted::Undone);
    QVERIFY(next.ok);
    QCOMPARE(tree.prog_files(), test::installed_files());
  }

  // A kill after each step of the swap in turn (the journal's own two
  // included), then a run as the user starts it, with the whole update or with
  // one that lacks a file.
  void killed_during_the_swap_data() {
    QTest::addColumn<int>("killed_after");
    QTest::addColumn<bool>("lacks_a_file");
    const int steps = test::steps_of_an_install();
    for (int last = 1; last <= steps; ++last) {
      QTest::addRow("killed after step %d, whole update", last) << last << false;
      QTest::addRow("killed after step %d, a file missing", last) << last << true;
    }
  }
  void killed_during_the_swap() {
    QFETCH(int, killed_after);
    QFETCH(bool, lacks_a_file);
    static const auto all_new = test::installed_files();
    static const int steps = test::steps_of_an_install();
    test::UpdateTree tree;
    const auto all_old = tree.prog_files();
    QVERIFY_THROWS_EXCEPTION(Killed, copy_update_files(tree.from, tree.prog, kUpdateFiles, KilledAfter{killed_after}));
    // Every name holds its old file or its new one; none is missing meanwhile.
    auto now = tree.prog_files();
    now.remove(kStagingFolder);
    for (auto it = now.begin(); it != now.end(); ++it)
      QVERIFY2(it.value() == all_old.value(it.key()) || it.value() == all_new.value(it.key()), qPrintable(it.key()));
    for (const QString& name : all_old.keys()) QVERIFY2(now.contains(name), qPrintable(name));
    test::write_file(tree.in_prog(kInstallLockFile), "999999\n");  // a killed run leaves its lock file, held by no one

    if (lacks_a_file) QFile::remove(tree.from + "/ordark.fpl");
    int status = -1;
    const QString said = plain_run(tree, &status);
    const bool swap_finished = killed_after == steps;  // the journal said "swapped"
    QVERIFY2(said.startsWith("program folder: " + tree.prog + "\n" +
                             (swap_finished ? "completed an interrupted update" : "undid an interrupted update: ")),
             qPrintable(said));
    QCOMPARE(status, lacks_a_file ? 1 : 0);
    QCOMPARE(tree.prog_files(), lacks_a_file && !swap_finished ? all_old : all_new);
    if (!lacks_a_file) return;
    QVERIFY2(said.contains(
                 "The update could not be installed: ordark.fpl could not be copied (the update has no such file). " +
                 QString(swap_finished ? "An interrupted update was completed first: the Skyvane 98 folder holds "
                                         "that update's files."
                                       : "An interrupted update was undone first: the Skyvane 98 folder holds the "
                                         "files it had before that update.")),
             qPrintable(said));
  }

  // An installer that moved the settings file aside before the new one was
  // in (as the swap once did) and was killed there: the program folder is
  // still found through its journal, and the settings come back.
  void killed_with_the_settings_file_aside() {
    test::UpdateTree tree;
    const QByteArray settings = test::read_file(tree.in_prog("sv98.par"));
    const auto kill_at_settings = [](FileStep step, const QString& from, const QString& to) {
      const bool taken = take_step(step, from, to);
      if (to.endsWith("/sv98.par.replaced")) throw Killed{};
      return taken;
    };
    QVERIFY_THROWS_EXCEPTION(Killed, copy_update_files(tree.from, tree.prog, kUpdateFiles, kill_at_settings));
    QVERIFY(QFile::remove(tree.in_prog("sv98.par")));
    int status = -1;
    const QString said = plain_run(tree, &status);
    QVERIFY2(status == 0 && said.contains("undid an interrupted update: 2 files put back\n"), qPrintable(said));
    QCOMPARE(tree.prog_files(), test::installed_files());
    QVERIFY(test::read_file(tree.in_prog("sv98.par")).startsWith(settings));
  }

  // The run that puts a kill right is killed in turn; the next one still does.
  void killed_again_while_undoing() {
    test::UpdateTree tree;
    const auto all_old = tree.prog_files();
    const KilledAfter before_the_last{test::steps_of_an_install() - 1};
    QVERIFY_THROWS_EXCEPTION(Killed, copy_update_files(tree.from, tree.prog, kUpdateFiles, before_the_last));
    QVERIFY_THROWS_EXCEPTION(Killed, copy_update_files(tree.from, tree.prog, kUpdateFiles, KilledAfter{1}));
    QFile::remove(tree.from + "/ordark.fpl");
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QCOMPARE(result.interrupted, Interrupted::Undone);
    QCOMPARE(tree.prog_files(), all_old);
  }

  // What a run cannot put right it leaves where it is, and says so.
  void an_unreadable_leftover_data() {
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<QString>("named");
    QTest::newRow("garbled journal") << "journal" << false
                                     << "journal: the journal of an interrupted update cannot be read";
    QTest::newRow("no journal") << "sv98.replaced" << false
                                << "sv98.replaced: it was replaced by an update that kept no journal";
    QTest::newRow("a pipe for a journal")
        << "journal" << true << "journal: the journal of an interrupted update cannot be read (%1 cannot be read: it "
                                "is not a file)";
  }
  void an_unreadable_leftover() {
    QFETCH(QString, leftover);
    QFETCH(bool, pipe);
    QFETCH(QString, named);
    test::UpdateTree tree;
    const QString path = tree.in_prog(QString(kStagingFolder) + "/" + leftover);
    named = named.arg(path);
    test::write_file(path, "older program\n");
    if (pipe) QVERIFY(test::put_stand_in(path, QStringLiteral("pipe")));
    const auto before = tree.prog_files();
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY(!result.ok);
    QCOMPARE(result.interrupted, Interrupted::Stuck);
    QCOMPARE(tree.prog_files(), before);
    if (!pipe) QCOMPARE(test::read_file(path), QByteArray("older program\n"));
    QCOMPARE(result.message(), "The update could not be installed: an interrupted update could not be put right (" +
                                   named + "). Nothing was installed; the files it replaced wait in " +
                                   tree.in_prog(kStagingFolder) + ".");
  }

  // The staging folder's name holds a link (to a folder, or to nothing), a
  // file or a pipe: the installer follows, empties and removes none of it,
  // refuses the update naming it, and the program folder stays as it was.
  void not_its_staging_folder_data() {
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("is");
    QTest::newRow("link to a folder") << "link" << "a link";
    QTest::newRow("link to nothing") << "dangling" << "a link";
    QTest::newRow("file") << "file" << "a file";
    QTest::newRow("pipe") << "pipe" << "not";
  }
  void not_its_staging_folder() {
    QFETCH(QString, put);
    QFETCH(QString, is);
    test::UpdateTree tree;
    const QString outside = pilots_folder(tree);
    const auto outside_before = every_file_in(outside);
    const auto before = tree.prog_files();
    const QString staging = tree.in_prog(kStagingFolder);
    if (put == u"link") QVERIFY(QFile::link(outside, staging));
    if (put == u"dangling") QVERIFY(QFile::link(tree.root.filePath("nowhere"), staging));
    if (put == u"file") test::write_file(staging, "the pilot's own\n");
    if (put == u"pipe") QVERIFY(test::put_stand_in(staging, put));
    const char kind = kind_at(staging);
    QVERIFY(!has_swap_journal(tree.prog));  // a journal behind a link is not the folder's

    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY(!result.ok);
    QCOMPARE(result.message(), QString("The update could not be installed: %1 is %2%3 folder: the installer keeps an "
                                       "update's files only in a folder of its own of that name, so move it away and "
                                       "run the installer again. The Skyvane 98 folder was left as it was.")
                                   .arg(staging, is, is == u"not" ? " a" : ", not a"));
    QCOMPARE(kind_at(staging), kind);
    QCOMPARE(every_file_in(outside), outside_before);
    QVERIFY(QFile::remove(staging));
    QCOMPARE(tree.prog_files(), before);
  }

  // Links inside the staging folder an earlier run left are removed as links:
  // what they point to stays.
  void links_in_the_staging_folder_are_not_followed() {
    test::UpdateTree tree;
    const QString outside = pilots_folder(tree);
    const auto outside_before = every_file_in(outside);
    const QString staging = tree.in_prog(kStagingFolder);
    test::write_file(staging + "/sv98", "a copy\n");
    QVERIFY(QFile::link(outside, staging + "/to-a-folder"));
    QVERIFY(QFile::link(outside + "/mine.txt", staging + "/to-a-file"));
    test::write_file(staging + "/sub/eur.ptn", "a copy\n");
    QVERIFY(QFile::link(outside, staging + "/sub/deeper"));
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY2(result.ok, qPrintable(result.message()));
    QVERIFY(!QFileInfo::exists(staging));
    QCOMPARE(every_file_in(outside), outside_before);
  }

  // A link in the program folder where the update would put a file: the
  // update is refused before its first swap, naming the link, and the link
  // and its file stay as they were. A link the update leaves alone (the
  // user's settings lack no key, the pilot's own checklist) stays.
  void a_linked_file_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // what the link's file holds
    QTest::addColumn<bool>("refused");
    QTest::newRow("settings lacking keys") << "sv98.par" << QByteArray("UOM=M\r\n") << true;
    QTest::newRow("settings lacking none")
        << "sv98.par" << QByteArray("UOM=M\r\nSwitchDist=9\r\nSmartSw=1\r\n") << false;
    QTest::newRow("the pilot's own checklist") << "check.txt" << QByteArray("My own list.\r\n") << false;
    QTest::newRow("the checklist as given") << "check.txt" << QByteArray("My own checklist.\r\n") << true;
    QTest::newRow("the program") << "sv98" << QByteArray("old program\n") << true;
  }
  void a_linked_file() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    test::UpdateTree tree;
    test::write_file(tree.in_prog(kGivenChecklistFile), checklist_digest("My own checklist.\r\n"));
    const QString kept = test::write_file(tree.root.filePath("elsewhere/") + name, bytes);
    const QString link = tree.in_prog(name);
    QFile::remove(link);
    QVERIFY(QFile::link(kept, link));
    const auto before = tree.prog_files();
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QCOMPARE(result.ok, !refused);
    QCOMPARE(kind_at(link), 'l');
    QCOMPARE(test::read_file(kept), bytes);
    if (!refused) return;
    QCOMPARE(result.message(), QString("The update could not be installed: %1 could not be copied (%2 is a link to %3, "
                                       "and the update replaces only files of the Skyvane 98 folder itself). The "
                                       "Skyvane 98 folder was left as it was.")
                                   .arg(name, link, kept));
    QCOMPARE(tree.prog_files(), before);
    QVERIFY(!QFileInfo::exists(tree.in_prog(kStagingFolder)));
  }

  // Where the file system keeps no hard links the replaced files are kept as
  // copies: each is read whole (a read that fails stops the update before
  // anything is replaced) and, after any failure, every old file comes back
  // byte for byte with its permissions.
  void kept_as_copies_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("the swap fails at the last file") << "swap";
    QTest::newRow("a kept file cannot be read") << "read";
  }
  void kept_as_copies() {
    QFETCH(QString, fault);
    test::UpdateTree tree;
    QVERIFY(QFile::setPermissions(tree.in_prog("sv98"), QFile::permissions(tree.in_prog("sv98")) | QFile::ExeOwner));
    const auto before = tree.prog_files();
    const QFile::Permissions program = QFile::permissions(tree.in_prog("sv98"));
    QStringList kept;
    const auto copying = [&](FileStep step, const QString& from, const QString& to) {
      if (step == FileStep::Rename)
        return !(fault == u"swap" && to.endsWith("/svgps.gau")) && take_step(step, from, to);
      kept.append(QFileInfo(from).fileName());
      return keep_copy(from, to);
    };
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read") read_fault.emplace(tree.in_prog("sv98"), 4);
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles, copying);
    read_fault.reset();
    QVERIFY(!result.ok);
    QVERIFY(result.put_back);
    QCOMPARE(result.failure_line(),
             fault == u"swap" ? QString("failed: svgps.gau: the new file cannot be put in place; restored 2 files")
                              : QString("failed: sv98: the old file cannot be kept aside; restored 0 files"));
    QCOMPARE(kept, QStringList({"sv98", "sv98.par"}).mid(0, fault == u"swap" ? 2 : 1));
    QCOMPARE(tree.prog_files(), before);
    QCOMPARE(QFile::permissions(tree.in_prog("sv98")), program);
    QVERIFY(!QFileInfo::exists(tree.in_prog(kStagingFolder)));
  }

  // A run that has just ended lets go of the lock while a second one tries it
  // (its lock file unlinked first): the second takes the folder. A run that
  // goes on holding it refuses the second, named by its process.
  void a_lock_let_go_while_tried() {
    test::UpdateTree tree;
    std::optional<InstallLock> first;
    first.emplace(tree.prog);
    QVERIFY(first->held());
    int retries = 0;
    const auto first_ends = [&] {
      ++retries;
      first.reset();
    };
    std::optional<InstallLock> second;
    second.emplace(tree.prog, first_ends);
    QVERIFY(second->held());
    QCOMPARE(retries, 1);

    const InstallLock third(tree.prog, [&] { ++retries; });
    QVERIFY(!third.held() && third.other_run());
    QCOMPARE(retries, 1 + (InstallLock::kTries - 1));
    QCOMPARE(third.reason(), QString("another run of the installer (process %1) is installing an update in %2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(tree.prog));
  }

  // A folder where the lock file belongs: the run cannot hold the program
  // folder, so it touches nothing and says why.
  void no_lock_file_can_be_made() {
    test::UpdateTree tree;
    test::write_file(tree.in_prog(kInstallLockFile) + "/mine.txt", "the pilot's own\n");
    const auto before = tree.prog_files();
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY(!result.ok);
    QCOMPARE(tree.prog_files(), before);
    QVERIFY2(result.message().startsWith("The update could not be installed: the lock file " +
                                         tree.in_prog(kInstallLockFile) + " cannot be made: ") &&
                 result.message().endsWith(". The Skyvane 98 folder was left as it was."),
             qPrintable(result.message()));
  }

  // The checklist goes with the update only while it is the one the folder was given.
  void checklist_data() {
    QTest::addColumn<QByteArray>("given");  // what the folder was given, or nothing recorded
    QTest::addColumn<QByteArray>("present");  // the checklist now, or none
    QTest::addColumn<bool>("replaced");
    const QByteArray shipped = "BEFORE START: Parking brake. Set.\r\n";
    QTest::newRow("as it was given") << shipped << shipped << true;
    QTest::newRow("changed by the pilot") << shipped << shipped + "My own item.\r\n" << false;
    QTest::newRow("given before this was recorded") << QByteArray() << shipped << false;
    QTest::newRow("none") << shipped << QByteArray() << true;
  }
  void checklist() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, present);
    QFETCH(bool, replaced);
    test::UpdateTree tree;
    const QString checklist = tree.in_prog(kChecklistFile), record = tree.in_prog(kGivenChecklistFile);
    if (!given.isEmpty()) test::write_file(record, checklist_digest(given));
    QFile::remove(checklist);
    if (!present.isEmpty()) test::write_file(checklist, present);
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles);
    QVERIFY2(result.ok, qPrintable(result.failure_line()));
    QVERIFY(result.lines.contains(QString(replaced ? "copied " : "kept ") + kChecklistFile));
    const QByteArray update = test::read_file(tree.from + "/" + kChecklistFile);
    QCOMPARE(test::read_file(checklist), replaced ? update : present);
    // The folder now remembers the update's checklist, or still the one it had.
    QCOMPARE(ProgramFolder(tree.prog).checklist_as_given(), replaced || present == given);
    if (replaced) QCOMPARE(test::read_file(record), checklist_digest(update));
  }

  // The first start records the checklist it fills the folder with.
  void a_first_start_records_its_checklist() {
    test::UpdateTree tree;
    const ProgramFolder folder(tree.root.filePath("fresh"));
    QVERIFY(folder.prepare());
    QVERIFY(folder.checklist_as_given());
    QVERIFY(copy_update_files(tree.from, folder.dir(), kUpdateFiles).lines.contains("copied check.txt"));
    QCOMPARE(test::read_file(folder.path(kChecklistFile)), test::read_file(tree.from + "/check.txt"));

    test::write_file(folder.path(kChecklistFile), "My own list.\r\n");
    QVERIFY(!folder.checklist_as_given());
    QVERIFY(copy_update_files(tree.from, folder.dir(), kUpdateFiles).lines.contains("kept check.txt"));
    QCOMPARE(test::read_file(folder.path(kChecklistFile)), QByteArray("My own list.\r\n"));
  }

  void gauge_to_the_simulator() {
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    GaugeCopyResult gauge = copy_gauge_to_sim(registry, tree.from, tree.prog);
    QVERIFY(!gauge.ok);
    QVERIFY(gauge.message.contains("(svgps.gau) from " + tree.prog + " to your Flight Simulator\\Gauges"));

    registry.set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
    test::write_file(tree.sim + "/Gauges/svgps.gau", "the old gauge");  // replaced in one step
    gauge = copy_gauge_to_sim(registry, tree.from, tree.prog);
    QVERIFY(gauge.ok);
    QCOMPARE(gauge.path, tree.sim + "/Gauges/svgps.gau");
    QCOMPARE(test::read_file(gauge.path), test::read_file(tree.from + "/svgps.gau"));

    QFile::remove(tree.sim + "/FLTSIM98.CFG");
    QVERIFY(!copy_gauge_to_sim(registry, tree.from, tree.prog).ok);
  }
};

QTEST_GUILESS_MAIN(TestUpdateCopy)
#include "tst_update_copy.moc"

/*
 * Tests the updater's folder choice and install run. FolderChoice locates the program folder from
 * the registry or from a browsed path. InstallRun is driven by a manual clock in steps of kTickMs:
 * it copies the update, looks for the gauge folder and the speech engine, then asks a closing
 * question. The Install fixture wires together a scratch update tree, scripted boxes, a recording
 * URL opener and a registry file, so each case reads its outcome from the labels, the log lines
 * and the boxes shown.
 */
#include "platform/app_registration.h"
#include "platform/registry.h"
#include "platform/url_opener.h"
#include "file_stand_ins.h"
#include "update_tree.h"
#include "updater/folder_choice.h"
#include "updater/install_run.h"

#include <QTest>

#include <sys/stat.h>

using namespace sv;

namespace {

// Members are built in declaration order: the tree exists before registry and run, which take its
// paths.
struct Install {
  test::UpdateTree tree;
  ManualClock clock;
  ScriptedMessageBox box;
  RecordingUrlOpener opener;
  Registry registry{tree.root.filePath("registry.ini")};
  // Read through the lambda only when InstallRun asks, so a test may change it after construction.
  bool speech = true;
  QStringList log;
  InstallRun run{{clock, box, opener, registry, tree.from, [this] { return speech; }}, tree.prog};

  Install() {
    // The simulator path decides where the gauge goes: tree.sim/Gauges in the timeline test.
    registry.set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
    run.log = [this](const QString& line) { log.append(line); };
  }
  void ticks(int n) { clock.advance(qint64(n) * InstallRun::kTickMs); }
};

}  // namespace

class TestInstallRun : public QObject {
  Q_OBJECT
 private slots:
  // The registry's folder is taken when it holds a settings file; otherwise
  // the line says "not located", and why: the file that could not be read.
  void program_folder_data() {
    QTest::addColumn<QString>("value");  // the registry's program path; "(none)": no registry file
    QTest::addColumn<QString>("reason");
    // The placeholders PROG, ROOT, FOLDER and REG are swapped for this tree's paths in
    // program_folder.
    QTest::newRow("the program's path") << "PROG/sv98" << "";
    QTest::newRow("empty value") << "" << "REG names no Skyvane 98 folder";
    QTest::newRow("bare name") << "sv98" << "REG names no Skyvane 98 folder";
    QTest::newRow("no registry file") << "(none)" << "REG cannot be read: No such file or directory";
    QTest::newRow("a registry that is a pipe") << "(pipe)" << "REG cannot be read: it is not a file";
    QTest::newRow("folder without settings")
        << "ROOT/sv98" << "ROOT/sv98.par cannot be read: No such file or directory";
    QTest::newRow("settings that are a folder") << "FOLDER/sv98" << "FOLDER/sv98.par cannot be read: it is a folder";
  }
  void program_folder() {
    QFETCH(QString, value);
    QFETCH(QString, reason);
    test::UpdateTree tree;
    const QString registry_file = tree.root.filePath("registry.ini");
    Registry registry(registry_file);
    const QString folder = tree.root.filePath("folder");
    // A folder named sv98.par: the FOLDER row's settings path exists but is not a file.
    QVERIFY(QDir().mkpath(folder + "/sv98.par"));
    value.replace("PROG", tree.prog).replace("ROOT", tree.root.path()).replace("FOLDER", folder);
    reason.replace("REG", registry_file).replace("ROOT", tree.root.path()).replace("FOLDER", folder);
    if (value == u"(pipe)") QVERIFY(test::put_stand_in(registry_file, "pipe"));
    else if (value != u"(none)") registry.set_value(kAppPathsSection, kDefaultValue, value);
    FolderChoice choice;
    choice.load(registry);
    // An empty reason marks the rows where the folder must be found; only those rows check
    // ProgDir.
    const bool located = reason.isEmpty();
    QCOMPARE(choice.located(), located);
    QCOMPARE(choice.folder_line(), located ? tree.prog : QString(kNotLocated));
    QCOMPARE(choice.not_located_reason(), reason);
    if (located) QCOMPARE(choice.ProgDir(), tree.prog);
  }

  // A browsed folder is taken only with a settings file; a miss keeps an earlier success.
  void browsing() {
    test::UpdateTree tree;
    FolderChoice choice;
    choice.load(Registry(tree.root.filePath("garbled.ini")));
    QVERIFY(!choice.located());
    QVERIFY(!choice.choose(tree.from + "/nowhere"));
    QVERIFY(!choice.located());
    QCOMPARE(choice.not_located_reason(), tree.from + "/nowhere/sv98.par cannot be read: No such file or directory");
    QVERIFY(choice.choose(tree.prog));
    QVERIFY(choice.not_located_reason().isEmpty());
    // A later miss leaves located() and ProgDir() on the earlier folder.
    QVERIFY(!choice.choose(tree.root.path()));
    QVERIFY(choice.located());
    QCOMPARE(choice.ProgDir(), tree.prog);
  }

  void dots() {
    // The dots cycle from none up to five: four becomes five, and five goes back to none.
    QCOMPARE(step_dots("Installing Update"), QString("Installing Update."));
    QCOMPARE(step_dots("Installing Update...."), QString("Installing Update....."));
    QCOMPARE(step_dots("Installing Update....."), QString("Installing Update"));
  }

  void timeline() {
    Install in;
    // kNo answers the closing question, so no document is opened.
    in.box.answers = {kNo};
    in.run.Command1_Click();
    QVERIFY(!in.run.Command1_enabled);
    QCOMPARE(in.run.Label2, QString("Installing Update"));
    QVERIFY(in.run.Label1.isEmpty());
    in.run.Command1_Click();  // pressed again: disabled, nothing happens
    // After one tick the copies are done and logged, the document first, and the gauge is placed.
    in.ticks(1);
    QCOMPARE(in.run.Label2, QString("Installing Update."));
    QCOMPARE(in.log.first(), QString("copied sv98upd.doc"));
    QVERIFY(in.log.contains("gauge: " + in.tree.sim + "/Gauges/svgps.gau"));
    in.ticks(5);
    QCOMPARE(in.run.Label2, QString("Installing Update"));  // five dots went back to none
    // By tick 16 the speech step has begun, with its label moved to kSpeechLabelLeft.
    in.ticks(10);
    QCOMPARE(in.run.ticks(), 16);
    QCOMPARE(in.run.Label2, QString("Installing Speech Engine Files."));
    QCOMPARE(in.run.Label2_left, InstallRun::kSpeechLabelLeft);
    QVERIFY(in.log.contains("speech: espeak-ng found"));
    // Ticks 17 to 60 show nothing; the question comes on tick 61 (1 + 5 + 10 + 44 + 1).
    in.ticks(44);
    QVERIFY(in.box.shown.isEmpty());
    in.ticks(1);
    QCOMPARE(in.box.shown.size(), 1);
    QCOMPARE(in.box.shown[0].buttons, Buttons::YesNo);
    QCOMPARE(in.box.shown[0].title, QString("Skyvane 98 Update"));
    QVERIFY(in.run.Label1.startsWith("Update Complete!  Make sure you read Sv98upd.doc"));
    QVERIFY(!in.run.Label2_visible);
    QCOMPARE(in.run.Command1_caption, QString("Exit Update"));
    QVERIFY(in.run.Command1_enabled);
    QVERIFY(in.opener.opened.isEmpty());
    in.ticks(10);
    QCOMPARE(in.box.shown.size(), 1);  // asked once
    // The same button, now Exit Update, ends the run with code 0.
    in.run.Command1_Click();
    QVERIFY(in.run.ended());
    QCOMPARE(in.run.exit_code(), 0);
  }

  void cancel_between_ticks() {
    Install in;
    in.run.Command1_Click();
    in.ticks(3);
    // Cancelling at tick 3 ends the run; later clock advances add no ticks and show no box.
    in.run.Command2_Click();
    QVERIFY(in.run.ended());
    const int at = in.run.ticks();
    in.ticks(100);
    QCOMPARE(in.run.ticks(), at);
    QVERIFY(in.box.shown.isEmpty());
  }

  void missing_speech_and_gauge() {
    Install in;
    in.speech = false;
    in.registry.set_value(kSimulatorSection, kSimulatorPathValue, in.tree.root.filePath("nosim"));
    // kOk answers the missing-gauge notice, and kNo the closing question.
    in.box.answers = {kOk, kNo};
    in.run.Command1_Click();
    in.ticks(61);
    QVERIFY(in.box.shown[0].text.startsWith("We attempted to locate your Flight Simulator\\Gauges directory"));
    QVERIFY(in.log.contains("speech: espeak-ng missing"));
    QVERIFY(in.run.Label1.contains("Debian package espeak-ng"));
    QCOMPARE(in.run.Command1_caption, QString("Exit Update"));  // the gauge does not stop the update
  }

  void a_failed_copy_ends_the_installer() {
    Install in;
    // With one update file gone the copy fails: the run ends with code 1 before any tick counts,
    // and the log reports that no files were restored.
    QFile::remove(in.tree.from + "/ordark.fpl");
    in.run.Command1_Click();
    in.ticks(61);
    QVERIFY(in.run.ended());
    QCOMPARE(in.run.exit_code(), 1);
    QCOMPARE(in.run.ticks(), 0);
    QCOMPARE(in.log.last(), QString("failed: ordark.fpl: the update has no such file; restored 0 files"));
    QCOMPARE(in.box.shown.size(), 1);
    QVERIFY(in.box.shown[0].text.contains("ordark.fpl could not be copied"));
    QVERIFY(in.box.shown[0].text.contains("left as it was"));
  }

  // The installer never throws away what is not a file it installs: a folder
  // of the pilot's, or a pipe, where an update file would go.
  void something_else_in_the_way_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    // One row for each update file as a folder, plus one pipe where eur.ptn would go.
    for (const QString& name : kUpdateFiles) QTest::addRow("folder %s", qPrintable(name)) << name << true;
    QTest::newRow("pipe") << "eur.ptn" << false;
  }
  void something_else_in_the_way() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    Install in;
    const QString path = in.tree.in_prog(name);
    // The installed copy is removed first so the folder or pipe can take its path; before is taken
    // without it.
    QFile::remove(path);
    const auto before = in.tree.prog_files();
    if (folder)
      test::write_file(path + "/mine.txt", "the pilot's own\n");
    else
      QCOMPARE(::mkfifo(qPrintable(path), 0644), 0);
    in.run.Command1_Click();
    in.ticks(61);
    // Whatever stands in the way fails the whole update, and the message names the kind of thing
    // found.
    QCOMPARE(in.run.exit_code(), 1);
    QCOMPARE(in.box.shown.size(), 1);
    QCOMPARE(in.box.shown[0].text, QString("The update could not be installed: %1 could not be copied (%2 is %3). "
                                           "The Skyvane 98 folder was left as it was.")
                                       .arg(name, path, folder ? "a folder, not a file" : "not a regular file"));
    // Both kinds are removed here so that the final listing can equal before.
    if (folder) {
      QCOMPARE(test::read_file(path + "/mine.txt"), QByteArray("the pilot's own\n"));
      QVERIFY(QDir(path).removeRecursively());
    } else {
      QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
      QVERIFY(QFile::remove(path));
    }
    QCOMPARE(in.tree.prog_files(), before);  // nothing installed
  }

  void document_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("error_shown");
    // result is the opener's scripted answer; error_shown expects the manual-open message as the
    // last box.
    QTest::newRow("opened") << true << int(UrlOpener::Result::Opened) << false;
    QTest::newRow("missing") << false << int(UrlOpener::Result::Opened) << true;
    QTest::newRow("no opener") << true << int(UrlOpener::Result::NoOpener) << true;
  }
  void document() {
    QFETCH(bool, present);
    QFETCH(int, result);
    QFETCH(bool, error_shown);
    Install in;
    in.opener.result = UrlOpener::Result(result);
    in.box.answers = {kYes};
    in.run.Command1_Click();
    // At tick 60 the question has not come yet, so removing the document now affects the open at
    // tick 61.
    in.ticks(60);
    if (!present) QVERIFY(QFile::remove(in.tree.in_prog("sv98upd.doc")));
    in.ticks(1);
    // A missing document is never handed to the opener, yet the error box still shows.
    QCOMPARE(in.opener.opened.size(), present ? 1 : 0);
    if (present) QCOMPARE(in.opener.opened[0].toLocalFile(), in.tree.in_prog("sv98upd.doc"));
    QCOMPARE(in.box.shown.last().text ==
                 "There was an error opening up the documentation.  Please open Sv98upd.doc manually.",
             error_shown);
  }
};

QTEST_GUILESS_MAIN(TestInstallRun)
#include "tst_install_run.moc"

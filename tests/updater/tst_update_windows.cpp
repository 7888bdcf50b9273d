#include "platform/app_registration.h"
#include "platform/registry.h"
#include "platform/url_opener.h"
#include "caption_fit.h"
#include "update_tree.h"
#include "updater/ui/folder_window.h"
#include "updater/ui/install_window.h"
#include "updater/ui/terms_window.h"
#include "updater/ui/update_flow.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace sv;

class TestUpdateWindows : public QObject {
  Q_OBJECT
 private slots:
  // Agree, Proceed, Install Update, the question, Exit Update.
  void walk_through() {
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    registry.set_value(kAppPathsSection, kDefaultValue, tree.prog + "/sv98");
    registry.set_value(kSimulatorSection, kSimulatorPathValue, tree.sim);
    ManualClock clock;
    ScriptedMessageBox box;
    box.answers = {kNo};
    RecordingUrlOpener opener;
    UpdateFlow flow([&] { return InstallServices{clock, box, opener, registry, tree.from, [] { return true; }}; },
                    registry, tree.from);
    flow.start();
    QVERIFY(flow.terms()->isVisible());
    QVERIFY(fits(flow.terms(), "terms"));
    QTest::mouseClick(flow.terms()->Command2, Qt::LeftButton);

    FolderWindow* folder = flow.folder();
    QVERIFY(folder && folder->isVisible());
    QCOMPARE(folder->Label3->text(), tree.prog);
    QVERIFY(folder->Command1->isEnabled());
    QVERIFY(folder->Label2->isVisible());
    QVERIFY(fits(folder, "folder"));
    QTest::mouseClick(folder->Command1, Qt::LeftButton);

    InstallWindow* install = flow.install();
    QVERIFY(install && install->isVisible());
    QVERIFY(fits(install, "install-ready"));
    QTest::mouseClick(install->Command1, Qt::LeftButton);
    QVERIFY(!install->Command1->isEnabled());
    clock.advance(20 * InstallRun::kTickMs);
    QCOMPARE(install->Label2->text(), QString("Installing Speech Engine Files....."));
    QVERIFY(install->Label2->isVisible());
    QVERIFY(fits(install, "install-running"));
    clock.advance(41 * InstallRun::kTickMs);
    QCOMPARE(box.shown.size(), 1);
    QCOMPARE(install->Command1->text(), QString("Exit Update"));
    QVERIFY(install->Label1->text().startsWith("Update Complete!"));
    QVERIFY(fits(install, "install-done"));
    QTest::mouseClick(install->Command1, Qt::LeftButton);
    QVERIFY(flow.ended());
    QCOMPARE(test::read_file(tree.in_prog("ordark.fpl")), test::read_file(tree.from + "/ordark.fpl"));
  }

  // Without a registered folder the user double-clicks one in the folder list.
  void browse_to_the_folder() {
    test::UpdateTree tree;
    Registry registry(tree.root.filePath("registry.ini"));
    FolderWindow window(registry, tree.root.path());
    window.show();
    QCOMPARE(window.Label3->text(), QString(kNotLocated));
    QVERIFY(window.NotLocated->isVisible());
    QCOMPARE(window.NotLocated->text(), registry.path() + " cannot be read: No such file or directory");
    QVERIFY(fits(&window, "folder-not-located"));
    QVERIFY(!window.Command1->isEnabled());
    QVERIFY(!window.Label2->isVisible());
    const auto items = window.Dir1->findItems("prog", Qt::MatchEndsWith);
    QCOMPARE(items.size(), 1);
    window.set_Dir1_path(tree.sim);  // no settings file: nothing changes
    QVERIFY(!window.Command1->isEnabled());
    window.set_Dir1_path(tree.prog);
    QVERIFY(window.Command1->isEnabled());
    QVERIFY(window.Label2->isVisible());
    QVERIFY(!window.NotLocated->isVisible());
    QCOMPARE(window.choice().ProgDir(), tree.prog);
    window.set_Dir1_path(tree.root.path());  // an earlier success stays
    QVERIFY(window.Command1->isEnabled());
  }

 private:
  // Every caption of the window fits; its picture goes where SV_GRAB_DIR says.
  static bool fits(QWidget* window, const QString& name) {
    test::grab_if_asked(window, "update-" + name);
    const QStringList faults = test::captions_that_do_not_fit(window);
    if (!faults.isEmpty()) qWarning().noquote() << faults.join(u'\n');
    return faults.isEmpty();
  }
};

QTEST_MAIN(TestUpdateWindows)
#include "tst_update_windows.moc"

#include "platform/app_registration.h"
#include "platform/registry.h"
#include "update_tree.h"
#include "updater/gauge_copy.h"
#include "updater/settings_merge.h"
#include "updater/update_copy.h"
#include "write_limit.h"

#include <QTest>

using namespace sv;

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

  // The swap itself fails at the last file: every replaced file comes back.
  void a_failed_swap_is_rolled_back() {
    test::UpdateTree tree;
    const auto before = tree.prog_files();
    const auto refuse_gauge = [](const QString& from, const QString& to) {
      return !to.endsWith("/svgps.gau") && QFile::rename(from, to);
    };
    const UpdateCopyResult result = copy_update_files(tree.from, tree.prog, kUpdateFiles, refuse_gauge);
    QVERIFY(!result.ok);
    QCOMPARE(result.failure_line(), QString("failed: svgps.gau: the new file cannot be put in place; restored 2 files"));
    QCOMPARE(tree.prog_files(), before);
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

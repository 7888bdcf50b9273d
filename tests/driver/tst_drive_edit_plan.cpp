// svdrive edit-plan: a plan built headless from names found in the shipped
// navigation table, a SID put in front, weather attached, saved and read back
// by the main window's Load.
#include "driver_run.h"
#include "file_stand_ins.h"
#include "read_fault.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

// Each test drives svdrive in a fresh QTemporaryDir used as the program folder, so the shipped
// navigation table and default settings are all a plan sees. Status 0 is a finished run, 1 a step
// that failed and 2 a refused command line.
class TestDriveEditPlan : public QObject {
  Q_OBJECT
 private slots:
  void builds_inserts_a_sid_attaches_weather_and_saves() {
    QTemporaryDir home;
    // One SID row in the plan format name|lat|lon|alt|speed; it comes back printed as "DEP1 | 33.7
    // | -84.4 | 3000 | 210".
    const QString sid = test::write_file(home.filePath(QStringLiteral("north.sid")), "DEP1|33.7|-84.4|3000|210\r\n");
    const QString plan = home.filePath(QStringLiteral("built.fpl"));
    // Steps run in order. "next" moves the (BNA) find to its second match, Barcelona, and the
    // second find=(BNA) starts over at Nashville. The SID goes in front of the two added points,
    // and select=1 counts from 0, so the weather goes to Choo Choo, not to DEP1.
    const test::DriverRun edit =
        test::drive(home, {"edit-plan", "find=(GQO)", "alt=17000", "speed=280", "add", "find=(BNA)", "next",
                           "find=(BNA)", "alt=33000", "speed=0.78", "add", "sid=" + sid, "select=1",
                           "wx=Cld1Cmb:4/8,Cld1B:4000,Cld1T:6000,TempTxt:78", "save=" + plan});
    QVERIFY2(edit.status == 0, qPrintable(edit.lines.join(u'\n')));
    const QStringList& out = edit.lines;
    QCOMPARE(out.mid(0, 4), (QStringList{"found Choo Choo        (GQO)-V", "found Nashville        (BNA)-V",
                                         "found Barcelona        (BNA)-V", "found Nashville        (BNA)-V"}));
    QVERIFY(out.contains(QStringLiteral("[Added Weather] Weather successfully added to Flight Plan Selection.")));
    // indexOf gives -1 when the summary is missing. Requiring more than 0 also requires the found
    // lines to come before it.
    const qsizetype rows = out.indexOf(QStringLiteral("plan 3 rows, saved 1"));
    QVERIFY2(rows > 0, qPrintable(out.join(u'\n')));
    // The four lines after the summary: the SID first, the two added points in order (the second
    // keeping its speed 0.78 as given), then the one weather entry.
    QCOMPARE(out.mid(rows + 1, 4),
             (QStringList{"  DEP1 | 33.7 | -84.4 | 3000 | 210",
                          "  Choo Choo        (GQO) | 34.9613888888889 | -85.1533333333333 | 17000 | 280",
                          "  Nashville        (BNA) | 36.1369444444444 | -86.6847222222222 | 33000 | 0.78",
                          "weather 1 entries"}));

    // The main window's Load reads it back, weather and all.
    const test::DriverRun load = test::drive(home, {"load-plan", plan});
    QCOMPARE(load.status, 0);
    const QStringList& loaded = load.lines;
    QVERIFY(loaded.contains(QStringLiteral("route 3 rows")));
    // Choo Choo's line carries the weather it was given: cover 4/8 as 4, base 4000, top 6000, and
    // 78 among the values after them.
    QVERIFY(loaded.contains(QStringLiteral("  0000Choo Choo        (GQO) 34.9613888888889 -85.1533333333333 4 4000 6000 "
                                           "0 0 0 0 0 3000 100 0 78 30")));
  }

  // The weather boxes are read in the program folder's units, as the plan
  // editor reads them: with UOM=M metres and millibars are stored in feet and inches.
  void weather_boxes_are_read_in_the_folders_units() {
    QTemporaryDir home;
    // UOM=M makes the program folder metric.
    test::write_file(home.filePath(QStringLiteral("sv98.par")), "UOM=M\r\n");
    const QString plan = home.filePath(QStringLiteral("metric.fpl"));
    const test::DriverRun edit =
        test::drive(home, {"edit-plan", "find=(GQO)", "add", "select=0",
                           "wx=Cld1Cmb:4/8,Cld1B:457,Cld1T:600,SWTop:3000,BaroTxt:1013", "save=" + plan});
    QVERIFY2(edit.status == 0, qPrintable(edit.lines.join(u'\n')));
    // A missing file yields an empty list, so indexOf gives -1 and the check below fails instead
    // of reading nothing.
    const QStringList lines = text::read_lines(plan).value_or(QStringList{});
    const qsizetype entry = lines.indexOf(QStringLiteral("0000Choo Choo        (GQO)"));
    QVERIFY2(entry > 0, qPrintable(lines.join(u'\n')));
    QStringList values;
    // The values start three lines after the name line, trimmed. The expected numbers are the
    // metres times 3.3 (457 gives 1508, 600 gives 1980, 3000 gives 9900), and 1013 millibars is
    // 29.91 inches.
    for (const QString& line : lines.mid(entry + 3)) values << line.trimmed();
    // cover, base, top; wind top; pressure
    QCOMPARE(values.mid(0, 3), (QStringList{"4", "1508", "1980"}));
    // value() returns an empty string past the end, so a short file fails the comparison rather
    // than reading out of range.
    QCOMPARE(values.value(8), QStringLiteral("9900"));
    QCOMPARE(values.value(12), QStringLiteral("29.91"));
  }

  void a_step_that_fails_exits_1() {
    QTemporaryDir home;
    // none.fpl does not exist in the program folder. The failed load gives status 1 and its error
    // comes first.
    const test::DriverRun load = test::drive(home, {"edit-plan", "load=none.fpl"});
    QCOMPARE(load.status, 1);
    QVERIFY(load.lines.first().startsWith(QLatin1String("[Error!] The flight plan none.fpl cannot be loaded")));
  }

  // The steps after one that failed are not run: a save after a failed load
  // would write the editor's empty plan over the file it could not load.
  void a_failed_load_stops_the_steps_after_it_data() {
    // The three ways the load fails: an injected read error, a third line whose latitude is not a
    // number, and a pipe in the file's place.
    QTest::addColumn<QString>("fault");
    QTest::newRow("read error") << "read error";
    QTest::newRow("faulty line") << "faulty line";
    QTest::newRow("pipe") << "pipe";
  }
  void a_failed_load_stops_the_steps_after_it() {
    QFETCH(QString, fault);
    QTemporaryDir home;
    const QString plan = home.filePath(QStringLiteral("kept.fpl"));
    QByteArray content = "KATL|33.64|-84.43|3000|210\r\nKORD|41.98|-87.9|3000|210\r\n";
    if (fault == u"faulty line") content += "KMDW|north|-87.75|3000|210\r\n";
    test::write_file(plan, content);
    // The read fault exists only for its own row, and it is reset right after the run, before the
    // file's bytes are read back below.
    std::optional<test::ReadFault> read_fault;
    if (fault == u"read error") read_fault.emplace(QStringLiteral("kept.fpl"), 10);
    if (fault == u"pipe") QVERIFY(test::put_stand_in(plan, fault));
    // The save names the file the load failed on, so any step that went on running would overwrite
    // it.
    const test::DriverRun run = test::drive(home, {"edit-plan", "load=" + plan, "find=(GQO)", "add", "save=" + plan});
    read_fault.reset();
    const QString said = run.lines.join(u'\n');
    QCOMPARE(run.status, 1);
    QVERIFY2(run.lines.first().startsWith(QLatin1String("[Error!] The flight plan kept.fpl cannot be loaded")),
             qPrintable(said));
    QVERIFY2(run.lines.contains("svdrive edit-plan: find=(GQO) and the steps after it were not run"), qPrintable(said));
    // The plan stays empty and nothing is saved.
    QVERIFY2(run.lines.contains("plan 0 rows, saved 0"), qPrintable(said));
    // The pipe must still exist and must not have become a regular file. In the other rows the
    // bytes are exactly as written.
    if (fault == u"pipe") QVERIFY(QFileInfo::exists(plan) && !QFileInfo(plan).isFile());  // the pipe stays
    else QCOMPARE(test::read_file(plan), content);
  }

  void an_unknown_step_is_refused() {
    QTemporaryDir home;
    const test::DriverRun step = test::drive(home, {"edit-plan", "fly"});
    // An unknown step gives status 2 and a single line naming it. An unknown weather box inside
    // wx= is refused in the same way.
    QCOMPARE(step.status, 2);
    QCOMPARE(step.lines, QStringList{"svdrive edit-plan: unknown step fly"});
    const test::DriverRun box = test::drive(home, {"edit-plan", "wx=Snow:1"});
    QCOMPARE(box.status, 2);
    QCOMPARE(box.lines, QStringList{"svdrive edit-plan: unknown weather box in Snow:1"});
  }
};

QTEST_GUILESS_MAIN(TestDriveEditPlan)
#include "tst_drive_edit_plan.moc"

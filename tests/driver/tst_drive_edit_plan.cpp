// svdrive edit-plan: a plan built headless from names found in the shipped
// navigation table, a SID put in front, weather attached, saved and read back
// by the main window's Load.
#include "driver/driver.h"
#include "shared/text_file.h"
#include "test_context.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {

QStringList drive(const QTemporaryDir& home, const QStringList& args, int expected_status = 0) {
  QString text;
  QTextStream out(&text), err(&text);
  const int status = run_driver(QStringList{"--home", home.path()} + args, out, err);
  out.flush();
  if (status != expected_status) qWarning("%s", qPrintable(text));
  return status == expected_status ? text.split(u'\n', Qt::SkipEmptyParts) : QStringList{"(status)"};
}

}  // namespace

class TestDriveEditPlan : public QObject {
  Q_OBJECT
 private slots:
  void builds_inserts_a_sid_attaches_weather_and_saves() {
    QTemporaryDir home;
    const QString sid = test::write_file(home.filePath(QStringLiteral("north.sid")), "DEP1|33.7|-84.4|3000|210\r\n");
    const QString plan = home.filePath(QStringLiteral("built.fpl"));
    const QStringList out = drive(home, {"edit-plan", "find=(GQO)", "alt=17000", "speed=280", "add", "find=(BNA)",
                                         "next", "find=(BNA)", "alt=33000", "speed=0.78", "add", "sid=" + sid,
                                         "select=1", "wx=Cld1Cmb:4/8,Cld1B:4000,Cld1T:6000,TempTxt:78",
                                         "save=" + plan});
    QCOMPARE(out.mid(0, 4), (QStringList{"found Choo Choo        (GQO)-V", "found Nashville        (BNA)-V",
                                         "found Barcelona        (BNA)-V", "found Nashville        (BNA)-V"}));
    QVERIFY(out.contains(QStringLiteral("[Added Weather] Weather successfully added to Flight Plan Selection.")));
    const qsizetype rows = out.indexOf(QStringLiteral("plan 3 rows, saved 1"));
    QVERIFY2(rows > 0, qPrintable(out.join(u'\n')));
    QCOMPARE(out.mid(rows + 1, 4),
             (QStringList{"  DEP1 | 33.7 | -84.4 | 3000 | 210",
                          "  Choo Choo        (GQO) | 34.9613888888889 | -85.1533333333333 | 17000 | 280",
                          "  Nashville        (BNA) | 36.1369444444444 | -86.6847222222222 | 33000 | 0.78",
                          "weather 1 entries"}));

    // The main window's Load reads it back, weather and all.
    const QStringList loaded = drive(home, {"load-plan", plan});
    QVERIFY(loaded.contains(QStringLiteral("route 3 rows")));
    QVERIFY(loaded.contains(QStringLiteral("  0000Choo Choo        (GQO) 34.9613888888889 -85.1533333333333 4 4000 6000 "
                                           "0 0 0 0 0 3000 100 0 78 30")));
  }

  void an_unknown_step_is_refused() {
    QTemporaryDir home;
    QCOMPARE(drive(home, {"edit-plan", "fly"}, 2), QStringList{"svdrive edit-plan: unknown step fly"});
    QCOMPARE(drive(home, {"edit-plan", "wx=Snow:1"}, 2),
             QStringList{"svdrive edit-plan: unknown weather box in Snow:1"});
  }
};

QTEST_GUILESS_MAIN(TestDriveEditPlan)
#include "tst_drive_edit_plan.moc"

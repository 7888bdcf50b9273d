/*
 * Runs svdrive switch through efis, attach twice and timer2 with --sim, and checks every output
 * line in order: each step's echo, the host calls it makes, and the flags line after it. The first
 * attach embeds the EFIS with topmost off. The second releases it with topmost on.
 */
#include "driver_run.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sv;

class TestDriveSwitch : public QObject {
  Q_OBJECT
 private slots:
  void switching_steps() {
    QTemporaryDir home;
    const test::DriverRun r = test::drive(home, {"switch", "efis", "attach", "attach", "timer2", "--sim"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.lines,
             (QStringList{"> efis", "show EFIS",
                          "flags EfisOpen=1 Attached=0 SimWnd=0 GpsOpen=0 OnTop=False Label14=", "> attach",
                          "host find FS98MAIN: 1", "host embed EFIS in 1", "host topmost EFIS off", "EFIS T unlit",
                          "flags EfisOpen=1 Attached=1 SimWnd=1 GpsOpen=0 OnTop=True Label14=", "> attach",
                          "host find FS98MAIN: 1", "host release EFIS", "host topmost EFIS on", "EFIS T lit",
                          "flags EfisOpen=1 Attached=0 SimWnd=1 GpsOpen=0 OnTop=True Label14=", "> timer2",
                          "host front 1", "flags EfisOpen=1 Attached=0 SimWnd=1 GpsOpen=0 OnTop=True Label14="}));
  }
};

QTEST_GUILESS_MAIN(TestDriveSwitch)
#include "tst_drive_switch.moc"

#include "mainwin/program.h"
#include "mainwin/ui/wx_notice.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/sim_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
struct Fixture {
  QTemporaryDir home;
  ManualClock* clock = nullptr;
  ScriptedMessageBox* box = nullptr;
  std::unique_ptr<Program> program;

  Fixture() {
    auto c = std::make_unique<ManualClock>();
    auto b = std::make_unique<ScriptedMessageBox>();
    clock = c.get();
    box = b.get();
    program = std::make_unique<Program>(home.path(), std::move(c), std::move(b));
  }
  void put(const char* name, const QByteArray& bytes) {
    QFile f(home.filePath(QLatin1String(name)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};
}  // namespace

class TestZazWindow : public QObject {
  Q_OBJECT
 private slots:
  void starts_on_a_fresh_folder_without_a_box() {
    Fixture f;
    QVERIFY(f.program->ctx().folder.prepare());
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    QVERIFY(window.isVisible());
    QVERIFY(f.box->shown.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Skyvane 98 (Pre-Release 2.03)"));
    QCOMPARE(window.readout(Zaz::Status)->text(), QStringLiteral("No database currently loaded."));
    QCOMPARE(window.readout(Zaz::Label17)->text(), QStringLiteral("Yes"));
    QVERIFY(find_sim_window() == window.sim_window());
    QVERIFY(window.sim_window()->isVisible());
  }

  void reads_existing_settings() {
    Fixture f;
    f.put("sv98.par", "SwitchDist=4\r\nUOM=M\r\nQSend=False\r\n");
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    QCOMPARE(f.program->ctx().state.parms.SwitchDist, int16_t(4));
    QCOMPARE(f.program->ctx().state.parms.UOM, QStringLiteral("M"));
    QCOMPARE(f.program->ctx().state.parms.QSend, QStringLiteral("False"));
  }

  void notice_closes_itself_after_1300_ms() {
    Fixture f;
    f.put("temps.txt", "5\r\n20000\r\n-10\r\n30000\r\n-30\r\n40000\r\n");
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    auto* notice = window.findChild<WxNotice*>();
    QVERIFY(notice);
    QPointer<WxNotice> alive(notice);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->winds_label()->isVisible());
    QVERIFY(notice->temps_label()->isVisible());
    QCOMPARE(notice->windowTitle(), QStringLiteral("Custom Weather"));
    f.clock->advance(1299);
    QVERIFY(notice->isVisible());
    f.clock->advance(1);
    QVERIFY(!alive || !alive->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
  }

  void read_outs_mirror_the_model() {
    Fixture f;
    ZazWindow window(*f.program);
    Zaz& zaz = f.program->ctx().zaz;
    zaz.set_text(Zaz::FWAYP, QStringLiteral("ATL"));
    zaz.set_lists({QStringLiteral("MACEY"), QStringLiteral("KJFK")}, {QStringLiteral("9000"), QStringLiteral("0")},
                  {QStringLiteral("250"), QStringLiteral("0.78")});
    QCOMPARE(window.readout(Zaz::FWAYP)->text(), QStringLiteral("ATL"));
    QCOMPARE(window.list(0)->count(), 2);
    QCOMPARE(window.list(2)->item(1)->text(), QStringLiteral("0.78"));
  }

  void exit_answered_no_keeps_the_window() {
    Fixture f;
    ZazWindow window(*f.program);
    QVERIFY(window.load(QString()));
    f.box->answers = {kNo};
    window.close();
    QVERIFY(window.isVisible());
    QCOMPARE(f.box->shown.last().text, QStringLiteral("Are you sure you want to exit?"));
  }
};

QTEST_MAIN(TestZazWindow)
#include "tst_zaz_window.moc"

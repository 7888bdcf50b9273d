// The repair of report files whose reports are separated by bare line feeds.
#include "test_context.h"
#include "weather/fix_metar_file.h"
#include "write_limit.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace sv;

namespace {

// Builds n copies of one report line, each ended by the given bytes.
QByteArray lines(int n, const char* end) {
  QByteArray out;
  for (int i = 0; i < n; ++i) out += "KATL 121853Z 27010KT 10SM FEW040 22/14 A3002" + QByteArray(end);
  return out;
}

}  // namespace

class TestFixMetarFile : public QObject {
  Q_OBJECT
 private slots:
  // Ten lines, ended by CR LF or by CR alone, are left as they are, and nine are rewritten to the
  // same bytes. Bare line feeds become CR LF, and a last line without one gains CR LF. Empty lines
  // and any other bytes pass through unchanged.
  void repair_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("40 reports on bare line feeds") << lines(40, "\n") << lines(40, "\r\n");
    QTest::newRow("10 lines stay") << lines(10, "\r\n") << lines(10, "\r\n");
    QTest::newRow("10 lines on CR alone stay") << lines(10, "\r") << lines(10, "\r");
    QTest::newRow("9 lines are rewritten") << lines(9, "\r\n") << lines(9, "\r\n");
    QTest::newRow("empty stays empty") << QByteArray() << QByteArray();
    QTest::newRow("text after the last line feed") << QByteArray("A\nB") << QByteArray("A\r\nB\r\n");
    QTest::newRow("empty lines kept") << QByteArray("\nA\n\nB\n") << QByteArray("\r\nA\r\n\r\nB\r\n");
    QTest::newRow("bytes carried as they are") << QByteArray("\x81\xff\x00x\n\x90", 6)
                                               << QByteArray("\x81\xff\x00x\r\n\x90\r\n", 9);
  }
  void repair() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    test::TestContext t;
    t.put(QStringLiteral("wx.txt"), before);
    t.state.wx.AutoWx = -1;
    t.state.wx.WxFile = QStringLiteral("wx.txt");  // a bare name lies in the program folder
    QString error;
    // On failure QVERIFY2 prints the error text the repair filled in.
    QVERIFY2(fix_metar_file(t.ctx, &error), qPrintable(error));
    QCOMPARE(test::read_file(t.folder.path(QStringLiteral("wx.txt"))), after);
    // Only wx.txt is left in the folder, so the rewrite leaves no other file behind.
    QCOMPARE(QDir(t.folder.dir()).entryList(QDir::Files), QStringList{QStringLiteral("wx.txt")});
  }

  // Without AutoWx set to -1, the path in all_zaz is repaired, even outside the program folder,
  // and WxFile is not used.
  void chosen_file_outside_an_automatic_import() {
    test::TestContext t;
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("metar.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lines(3, "\n"));
    f.close();
    t.zaz.set_text(Zaz::all_zaz, path);
    t.state.wx.WxFile = QStringLiteral("ignored.txt");
    QVERIFY(fix_metar_file(t.ctx));
    QCOMPARE(test::read_file(path), lines(3, "\r\n"));
  }

  void failures_keep_the_file() {
    test::TestContext t;
    t.state.wx.AutoWx = -1;
    t.state.wx.WxFile = QStringLiteral("gone.txt");
    QString error;
    // A file that does not exist fails with "File not found" in the error text.
    QVERIFY(!fix_metar_file(t.ctx, &error));
    QCOMPARE(error, QStringLiteral("File not found"));

    const QByteArray before = lines(40, "\n");
    t.put(QStringLiteral("wx.txt"), before);
    t.state.wx.WxFile = QStringLiteral("wx.txt");
    {
      // Under the 64-byte write limit the rewrite of 40 lines fails. Afterwards the file holds its
      // old bytes and no other file is left in the folder.
      const test::WriteLimit disk_full(64);
      QVERIFY(!fix_metar_file(t.ctx, &error));
    }
    QCOMPARE(test::read_file(t.folder.path(QStringLiteral("wx.txt"))), before);
    QCOMPARE(QDir(t.folder.dir()).entryList(QDir::Files), QStringList{QStringLiteral("wx.txt")});
  }
};

QTEST_GUILESS_MAIN(TestFixMetarFile)
#include "tst_fix_metar_file.moc"

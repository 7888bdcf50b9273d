// The FSClouds texture choice and its copy over the simulator's cloud texture.
#include "test_context.h"
#include "weather/cloud_texture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

// Checks how cloud_texture_files picks FSClouds texture names from cloud base and coverage, and
// how set_cloud_texture copies the chosen file over the simulator's cloud texture, returning an
// empty string on success or when nothing applies.
class TestCloudTexture : public QObject {
  Q_OBJECT
 private slots:
  // Rows sit on both sides of band edges, such as a base of 9999 against 10000 and a clear sky at
  // 14999 against 15000, so a moved threshold shows up as a wrong name.
  void choice_data() {
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("3000, 4") << 3000.0 << 4.0 << QStringList{"MED.CL2"};
    QTest::newRow("3000, 7") << 3000.0 << 7.0 << QStringList{"DENSE.CL2"};
    QTest::newRow("3000, 8") << 3000.0 << 8.0 << QStringList{"OVCB.CLD"};
    QTest::newRow("9999, 2") << 9999.0 << 2.0 << QStringList{"LIGHT.CL2"};
    QTest::newRow("10000, 2") << 10000.0 << 2.0 << QStringList{"LIGHT.CL2"};
    QTest::newRow("10000, 4") << 10000.0 << 4.0 << QStringList{"FRONTB.CLD"};
    QTest::newRow("12000, 5") << 12000.0 << 5.0 << QStringList{"FRONT.CLD"};
    QTest::newRow("16000, 5") << 16000.0 << 5.0 << QStringList{"MED.CLD"};
    QTest::newRow("16000, 8") << 16000.0 << 8.0 << QStringList{"OVCW.CLD"};
    QTest::newRow("20000, 5") << 20000.0 << 5.0 << QStringList{"CIRD.CLD"};
    QTest::newRow("20000, 7") << 20000.0 << 7.0 << QStringList{"CCIR.CLD"};
    QTest::newRow("20000, 8") << 20000.0 << 8.0 << QStringList{"OVCB.CLD"};
    QTest::newRow("15000, clear") << 15000.0 << 0.0 << QStringList{"JSTR.CLD"};
    QTest::newRow("14999, clear") << 14999.0 << 0.0 << QStringList{"LIGHT.CL2"};
    QTest::newRow("0, clear") << 0.0 << 0.0 << QStringList{"LIGHT.CL2"};
    // A zero base with coverage 3 matches no band and expects an empty list.
    QTest::newRow("0, 3: nothing") << 0.0 << 3.0 << QStringList{};
    QTest::newRow("-200, 1") << -200.0 << 1.0 << QStringList{"LIGHT.CL1"};
    // Coverage 5.5 falls between whole values and expects no texture.
    QTest::newRow("12000, 5.5: nothing") << 12000.0 << 5.5 << QStringList{};
    // A base of 9999.5 expects two names, so a value can match two bands and yield one name for
    // each.
    QTest::newRow("9999.5, 2: both bands") << 9999.5 << 2.0 << QStringList{"LIGHT.CL2", "LIGHT.CL2"};
  }
  void choice() {
    QFETCH(double, base);
    QFETCH(double, coverage);
    QFETCH(QStringList, files);
    // The whole list is compared, so both the order and the number of names matter.
    QCOMPARE(cloud_texture_files(base, coverage), files);
  }

  // The texture is stored as front.cld while the choice is FRONT.CLD, so the copy has to find
  // files whatever their letter case.
  void copies_over_clouds_r8_whatever_the_letter_case() {
    QTemporaryDir sim;
    test::write_file(sim.filePath(QStringLiteral("FSCloud/front.cld")), "front");
    test::write_file(sim.filePath(QStringLiteral("Texture/CLOUDS.R8")), "old");
    QCOMPARE(set_cloud_texture(sim.path(), 12000, 5), QString());
    QCOMPARE(test::read_file(sim.filePath(QStringLiteral("Texture/CLOUDS.R8"))), QByteArray("front"));

    // Nothing matches: the texture stays as it was.
    QCOMPARE(set_cloud_texture(sim.path(), 0, 3), QString());
    QCOMPARE(test::read_file(sim.filePath(QStringLiteral("Texture/CLOUDS.R8"))), QByteArray("front"));
  }

  // Lower-case folder names are used here, and the empty fscloud folder has no MED.CL2.
  void a_missing_texture_is_reported_and_the_old_one_stays() {
    QTemporaryDir sim;
    test::write_file(sim.filePath(QStringLiteral("texture/clouds.r8")), "old");
    QDir(sim.path()).mkdir(QStringLiteral("fscloud"));
    const QString error = set_cloud_texture(sim.path(), 3000, 4);
    QVERIFY2(error.contains(QLatin1String("MED.CL2")), qPrintable(error));
    QCOMPARE(test::read_file(sim.filePath(QStringLiteral("texture/clouds.r8"))), QByteArray("old"));
    // A simulator folder that does not exist also yields a non-empty error.
    QVERIFY(!set_cloud_texture(sim.filePath(QStringLiteral("nowhere")), 3000, 4).isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestCloudTexture)
#include "tst_cloud_texture.moc"

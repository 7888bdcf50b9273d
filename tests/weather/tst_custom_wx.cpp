// The "Customize Weather" window: its number check, the two files with the
// texts as typed, start-up reading them back, and the window over the form.
#include "test_context.h"
#include "weather/custom_layers.h"
#include "weather/custom_wx_form.h"
#include "weather/ui/custom_wx.h"
#include "shared/text_file.h"
#include "write_limit.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

// Reads a file from the test folder as lines. A file that cannot be read gives the single line
// "(missing)", so a comparison fails with a visible difference instead of an empty list.
QStringList file_lines(const test::TestContext& t, const char* name) {
  return text::read_lines(t.folder.path(QLatin1String(name))).value_or(QStringList{"(missing)"});
}

}  // namespace

class TestCustomWx : public QObject {
  Q_OBJECT
 private slots:
  // Boxes 1 to 7 are the wind boxes. Saving writes their texts as typed into the file, one per
  // line, and stores their numbers in the state. A restart reads the file back into the state and
  // shows the stored numbers in the boxes.
  void saved_winds_keep_the_typing_and_come_back_after_a_restart() {
    test::TestContext t;
    CustomWxForm form(t.ctx);
    form.Text(2) = QStringLiteral("30");
    form.Text(3) = QStringLiteral(" 270 ");
    form.Text(4) = QStringLiteral("2.5");
    form.save_winds();
    QCOMPARE(t.box.texts(), QStringList{"Custom Winds Saved!"});
    QCOMPARE(t.box.shown.first().style.icon, Icon::Information);
    QCOMPARE(t.state.winds.CwSpd2, int16_t(30));
    QCOMPARE(t.state.winds.CwDir2, int16_t(270));
    QCOMPARE(t.state.winds.CwSpd3, int16_t(2));  // halves to even
    QCOMPARE(t.state.winds.CwOn, int16_t(1));
    // Box 1 was never typed in, so its "0" is saved in the first line. " 270 " keeps its spaces in
    // the file, though the state holds 270.
    QCOMPARE(file_lines(t, kWindsFile), (QStringList{"0", "30", " 270 ", "2.5", "0", "0", "0"}));

    test::TestContext restart;
    QFile saved(t.folder.path(QLatin1String(kWindsFile)));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved bytes go into a fresh folder, so read_custom_winds sees only what save_winds
    // wrote.
    restart.put(QLatin1String(kWindsFile), saved.readAll());
    QCOMPARE(read_custom_winds(restart.folder, restart.state.winds), LayerFile::Read);
    const CustomWxForm again(restart.ctx);
    QCOMPARE(again.Text(2), QStringLiteral("30"));
    // The boxes show the stored numbers, not the file's texts: " 270 " comes back as "270" and
    // "2.5" as "2".
    QCOMPARE(again.Text(3), QStringLiteral("270"));
    QCOMPARE(again.Text(4), QStringLiteral("2"));
  }

  // Boxes 8 to 10 hold degrees and boxes 11 to 13 altitudes. The file pairs each layer's degrees
  // with its altitude, so boxes holding -5, 9 ... 13 come out as -5, 11, 9, 12, 10, 13.
  void temperatures_are_written_degrees_before_altitude() {
    test::TestContext t;
    CustomWxForm form(t.ctx);
    for (int n = 8; n <= 13; ++n) form.Text(n) = QString::number(n);
    form.Text(8) = QStringLiteral("-5");
    form.save_temps();
    QCOMPARE(t.box.texts(), QStringList{"Custom Temperatures Saved!"});
    QCOMPARE(file_lines(t, kTempsFile), (QStringList{"-5", "11", "9", "12", "10", "13"}));
    QCOMPARE(t.state.temps.CtDeg2, int16_t(-5));
    QCOMPARE(t.state.temps.CtAlt4, 13);
    QCOMPARE(t.state.temps.CtOn, int16_t(1));
  }

  void a_box_that_is_no_16_bit_number_saves_nothing_further_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << 10 << "";
    QTest::newRow("letters") << 10 << "abc";
    // 40000 is past the 16-bit top of 32767, so it fails like the empty text and the letters.
    QTest::newRow("altitude 40000") << 11 << "40000";
  }
  void a_box_that_is_no_16_bit_number_saves_nothing_further() {
    QFETCH(int, box);
    QFETCH(QString, text);
    test::TestContext t;
    CustomWxForm form(t.ctx);
    // Every other box holds a valid 7, so only the named box can fail the check.
    for (int n = 8; n <= 13; ++n) form.Text(n) = QStringLiteral("7");
    form.Text(box) = text;
    form.save_temps();
    QCOMPARE(t.box.texts(), QStringList{QLatin1String(kInvalidCustomWx)});
    QCOMPARE(t.box.shown.first().style.icon, Icon::None);
    QCOMPARE(t.state.temps.CtDeg2, int16_t(0));  // no box is stored, not even those before the failing one
    QCOMPARE(t.state.temps.CtAlt3, 0);
    QCOMPARE(t.state.temps.CtOn, int16_t(0));
    QVERIFY(!t.folder.exists(QLatin1String(kTempsFile)));
  }

  void a_file_that_cannot_be_written_is_reported_and_not_put_in_use() {
    test::TestContext t;
    t.state.winds = {20, 30, 270, 0, 0, 0, 0, 1};  // layers in use from an earlier save
    CustomWxForm form(t.ctx);
    form.Text(1) = QStringLiteral("15");
    {
      // Under this write limit no byte of the save can be written, so the file write fails and the
      // message below is shown.
      const test::WriteLimit disk_full(0);
      form.save_winds();
    }
    QCOMPARE(t.box.shown.size(), 1);
    QVERIFY(t.box.shown[0].text.startsWith(QStringLiteral("The custom weather file could not be saved")));
    QCOMPARE(t.state.winds.CwMaxSpd1, int16_t(20));  // the layers in use stay as they were
    QCOMPARE(t.state.winds.CwOn, int16_t(1));
  }

  // Delete zeroes the group in the state and reports success even when no file exists. The boxes
  // keep their texts, so a later Save can write the file again.
  void delete_clears_the_group_even_without_a_file() {
    test::TestContext t;
    t.state.winds = {15, 30, 270, 0, 0, 0, 0, 1};
    CustomWxForm form(t.ctx);
    form.delete_winds();
    QCOMPARE(t.box.texts(), QStringList{"Custom Winds Deleted!"});
    QCOMPARE(t.state.winds.CwSpd2, int16_t(0));
    QCOMPARE(t.state.winds.CwOn, int16_t(0));
    QCOMPARE(form.Text(2), QStringLiteral("30"));  // the boxes keep their texts
    form.save_winds();                              // and a Save restores the file
    QCOMPARE(file_lines(t, kWindsFile).at(1), QStringLiteral("30"));

    // A second delete, now with a file present, removes it. delete_temps reports success with no
    // temperature file written at all.
    form.delete_winds();
    QVERIFY(!t.folder.exists(QLatin1String(kWindsFile)));
    form.delete_temps();
    QCOMPARE(t.box.texts().last(), QStringLiteral("Custom Temperatures Deleted!"));
  }

  void the_window_shows_the_records_and_saves_what_is_typed() {
    test::TestContext t;
    // CtAlt2 and CtDeg3 show in boxes 11 and 9, the same box layout the temperature save uses.
    t.state.temps.CtAlt2 = 12000;
    t.state.temps.CtDeg3 = -5;
    {
      CustomWx window(t.ctx);
      QCOMPARE(window.windowTitle(), QStringLiteral("Customize Weather"));
      QCOMPARE(window.Text(11)->text(), QStringLiteral("12000"));
      QCOMPARE(window.Text(9)->text(), QStringLiteral("-5"));
      QCOMPARE(window.Text(1)->maxLength(), 3);
      QCOMPARE(window.Text(8)->maxLength(), 4);
      window.Text(2)->setText(QStringLiteral("25"));
      // Command3 saves the winds at once, as the CwSpd2 check shows. Command5 closes the window
      // without saving what was typed.
      window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
      QCOMPARE(t.state.winds.CwSpd2, int16_t(25));
      window.Text(3)->setText(QStringLiteral("90"));  // typed, then Exit: discarded
      window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    }
    // The reopened window reads the state again: box 2 shows the saved 25, and box 3 shows its
    // stored 0 rather than the discarded 90.
    CustomWx reopened(t.ctx);
    QCOMPARE(reopened.Text(2)->text(), QStringLiteral("25"));
    QCOMPARE(reopened.Text(3)->text(), QStringLiteral("0"));
  }
};

QTEST_MAIN(TestCustomWx)
#include "tst_custom_wx.moc"

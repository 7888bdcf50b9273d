/*
 * Checks the num helpers with fixed numbers: rounding to int32 by half-to-even (cint) and by
 * floor, conversions that refuse values out of range instead of clamping, and keeping the low 16
 * bits. It also checks reading numbers from text in a strict form (parse) and a lenient form (val,
 * leading), and writing them in the shortest form, with four decimals and through a digit mask. It
 * ends with rounding Celsius down and the blank-sign field form.
 */
#include "shared/num.h"

#include <QTest>

using namespace sv;

class TestNum : public QObject {
  Q_OBJECT
 private slots:
  // cint sends halves to the even neighbor (2.5 to 2, 7.5 to 8, -2.5 to -2), while int_floor
  // always rounds down (-2.5 to -3, -0.1 to -1).
  void rounding_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("even");
    QTest::addColumn<int>("floor");
    QTest::newRow("half down to even") << 0.5 << 0 << 0;
    QTest::newRow("half up to even") << 1.5 << 2 << 1;
    QTest::newRow("2.5") << 2.5 << 2 << 2;
    QTest::newRow("6.5") << 6.5 << 6 << 6;
    QTest::newRow("7.5") << 7.5 << 8 << 7;
    QTest::newRow("negative half") << -2.5 << -2 << -3;
    QTest::newRow("negative floor") << -0.1 << 0 << -1;
    QTest::newRow("just below half") << 10.4999 << 10 << 10;
    QTest::newRow("just above half") << 10.5001 << 11 << 10;
  }
  void rounding() {
    QFETCH(double, x);
    QFETCH(int, even);
    QFETCH(int, floor);
    QCOMPARE(num::cint(x), even);
    QCOMPARE(num::int_floor(x), floor);
  }

  // to_int16 rounds first and checks the range after: 32767.5 rounds to 32768 and is refused,
  // while -32768.5 rounds to the even -32768 and is kept. cint and int_floor clamp to the int32
  // limits instead, and the floor of NaN is 0.
  void ranges() {
    QCOMPARE(num::to_int16(32767.4).value(), int16_t(32767));
    QVERIFY(!num::to_int16(32767.5).has_value());  // rounds to 32768
    QCOMPARE(num::to_int16(-32768.5).value(), int16_t(-32768));  // half to even stays in range
    QVERIFY(!num::to_int16(40000).has_value());
    QVERIFY(!num::to_int32(3e9).has_value());
    QVERIFY(!num::to_int32(std::nan("")).has_value());
    QCOMPARE(num::cint(1e12), std::numeric_limits<int32_t>::max());
    QCOMPARE(num::int_floor(1e12), std::numeric_limits<int32_t>::max());
    QCOMPARE(num::int_floor(2147483647.5), std::numeric_limits<int32_t>::max());
    QCOMPARE(num::int_floor(-2147483647.5), std::numeric_limits<int32_t>::min());
    QCOMPARE(num::int_floor(-1e12), std::numeric_limits<int32_t>::min());
    QCOMPARE(num::int_floor(std::nan("")), 0);
  }

  // Only the low 16 bits are kept, read as signed: 70000 - 65536 = 4464, 32768 becomes -32768,
  // 65535 becomes -1.
  void low16_data() {
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("70000") << 70000 << 4464;
    QTest::newRow("32768 wraps negative") << 32768 << -32768;
    QTest::newRow("65535") << 65535 << -1;
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("-70000") << -70000 << -4464;
    QTest::newRow("in range") << 1234 << 1234;
  }
  void low16() {
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(int(num::low16(in)), out);
  }

  // parse allows blanks around the number and after its sign, but nothing else: any trailing
  // character, or a text that is empty or all blanks, gives no value.
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "7.5" << true << 7.5;
    QTest::newRow("digits, leading zeros") << "0042" << true << 42.0;
    QTest::newRow("ten digits") << "1234567890" << true << 1234567890.0;
    QTest::newRow("blanks around") << "  42 " << true << 42.0;
    QTest::newRow("blank after sign") << "- 5" << true << -5.0;
    QTest::newRow("field form") << " 5" << true << 5.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing garbage") << "1x" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
  }
  void parse() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto v = num::parse(text);
    QCOMPARE(v.has_value(), ok);
    if (ok) QCOMPARE(*v, value);
  }

  // val skips blanks between digits ("1 2.5x" reads 12.5), stops at the first character that can't
  // continue the number, and gives 0 when there is none. A bare "E" adds nothing.
  void val_reads_leading_number() {
    QCOMPARE(num::val(QStringLiteral("1 2.5x")), 12.5);
    QCOMPARE(num::val(QStringLiteral("  -3")), -3.0);
    QCOMPARE(num::val(QStringLiteral("x12")), 0.0);
    QCOMPARE(num::val(QStringLiteral("12E")), 12.0);
    QCOMPARE(num::val(QStringLiteral("1.5E2")), 150.0);
    // Only a text that begins with a number has a leading number.
    QCOMPARE(num::leading(QStringLiteral(" 67\t")), std::optional<double>(67.0));
    QCOMPARE(num::leading(QStringLiteral("0abc")), std::optional<double>(0.0));
    for (const char* none : {"x12", "", "  ", "-", "."}) QVERIFY2(!num::leading(QLatin1String(none)), none);
  }

  // str prints the shortest text that reads back the same value: 1.6*7 is not stored as exactly
  // 11.2 but prints "11.2", and 1e16 changes to exponent form. fmt4 always prints four fixed
  // decimals.
  void printing_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("shortest");
    QTest::addColumn<QString>("four");
    QTest::newRow("1.6*7") << 1.6 * 7 << "11.2" << "11.2000";
    QTest::newRow("whole") << -3.0 << "-3" << "-3.0000";
    QTest::newRow("fraction") << 0.5 << "0.5" << "0.5000";
    QTest::newRow("latitude") << 33.63671234 << "33.63671234" << "33.6367";
    QTest::newRow("zero") << 0.0 << "0" << "0.0000";
    QTest::newRow("big") << 1e16 << "1E+16" << "10000000000000000.0000";
  }
  void printing() {
    QFETCH(double, x);
    QFETCH(QString, shortest);
    QFETCH(QString, four);
    QCOMPARE(num::str(x), shortest);
    QCOMPARE(num::fmt4(x), four);
  }

  // The Celsius value is the floor of (F - 32) × 5 / 9: 31 gives -0.56, and so -1; 23 gives
  // exactly -5.
  void celsius_is_floor_of_exact_value_data() {
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("c");
    QTest::newRow("freezing") << 32.0 << 0;
    QTest::newRow("just below") << 31.0 << -1;
    QTest::newRow("exact negative") << 23.0 << -5;
    QTest::newRow("fifty") << 50.0 << 10;
    QTest::newRow("fifty-nine") << 59.0 << 15;
    QTest::newRow("minus forty") << -40.0 << -40;
  }
  void celsius_is_floor_of_exact_value() {
    QFETCH(double, f);
    QFETCH(int, c);
    QCOMPARE(num::celsius(f), c);
  }

  // The whole part is padded with zeros to its width and never cut, and halves round away from
  // zero on the stored value. 0.125 is exact and gives 00.13, while 1.005 is stored just below and
  // gives 01.00. -0.001 rounds to a zero with no sign.
  void masks_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("inches") << 1013.25 * 0.02953 << 2 << 2 << "29.92";
    QTest::newRow("leading zero") << 998.4 << 4 << 0 << "0998";
    QTest::newRow("half away from zero") << 998.5 << 4 << 0 << "0999";
    QTest::newRow("exact half of a cent") << 0.125 << 2 << 2 << "00.13";
    QTest::newRow("below the half") << 1.005 << 2 << 2 << "01.00";  // 1.00499999... as stored
    QTest::newRow("wider than the mask") << 12345.0 << 4 << 0 << "12345";
    QTest::newRow("negative") << -5.0 << 2 << 2 << "-05.00";
    QTest::newRow("negative to zero") << -0.001 << 4 << 0 << "0000";
  }
  void masks() {
    QFETCH(double, x);
    QFETCH(int, whole);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(num::mask(x, whole, decimals), text);
  }

  // str_field puts a blank where a plus sign would go, so positive and negative values have the
  // same width.
  void field_form_has_blank_for_plus() {
    QCOMPARE(num::str_field(5), QStringLiteral(" 5"));
    QCOMPARE(num::str_field(-5), QStringLiteral("-5"));
  }
};

QTEST_APPLESS_MAIN(TestNum)
#include "tst_num.moc"

// The plan weather builder: the entry written for the boxes' texts under
// each unit setting, the messages and their order, and where the entry goes.
#include "planning/plan_wx_builder.h"
#include "shared/num.h"

#include <QTest>

using namespace sv;

Q_DECLARE_METATYPE(sv::WxBuilderForm)

namespace {

// Holds the destination table for attach_plan_wx: a fixed array of kPlanWxEntries entries plus a
// count. ref() hands both to the builder as one view, so after each call the test can read the
// count and the entries it filled.
struct Table {
  std::array<PlanWxEntry, kPlanWxEntries> entries{};
  int16_t count = 0;
  PlanWxTable ref() { return {entries, count}; }
};

// The row handed to each attach case. Its latitude and longitude must come back in columns 1 and 2
// of the entry, and its identifier ends the key.
const WxRow kKatl{QStringLiteral("KATL"), 33.6367, -84.4281};

// Columns 3 to 15 of an entry, numbers in their short form and the pressure text.
QString values(const PlanWxEntry& e) {
  QStringList out;
  // Columns 3 to 14 are numbers, printed in their short form. Column 15 is read apart because it
  // holds the pressure as text. A number there shows as "(number)", so the comparison fails
  // instead of std::get throwing.
  for (int k = 3; k <= 14; ++k) out.append(num::str(e.number(k)));
  const PlanWxValue& p = e.value(15);
  out.append(std::holds_alternative<QString>(p) ? std::get<QString>(p) : QStringLiteral("(number)"));
  return out.join(u' ');
}

// Any box name that set_builder_box refuses stops the whole run through qFatal. A misspelled box
// therefore cannot quietly leave its default in place and still pass.
WxBuilderForm form(std::initializer_list<std::pair<const char*, const char*>> boxes) {
  WxBuilderForm f;
  for (auto [name, text] : boxes)
    if (!set_builder_box(f, QLatin1String(name), QLatin1String(text))) qFatal("no box %s", name);
  return f;
}

}  // namespace

class TestPlanWxBuilder : public QObject {
  Q_OBJECT
 private slots:
  // "values" is columns 3 to 15; or, for a refusal, the message.
  void attach_data() {
    QTest::addColumn<WxBuilderForm>("boxes");
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("expected");
    // These are the defaults under "U". Under "M" the heights are multiplied by 3.3: 15000 becomes
    // 49500, 16000 becomes 52800 and 3000 becomes 9900.
    const QString defaults = QStringLiteral("0 15000 16000 0 0 0 0 0 3000 100 0 27 30.00");
    QTest::newRow("defaults U") << WxBuilderForm{} << "U" << defaults;
    QTest::newRow("defaults M") << WxBuilderForm{} << "M" << "0 49500 52800 0 0 0 0 0 9900 100 0 27 30.00";
    // Under "F" the entered heights are multiplied by 3.3 as well: 457 becomes 1508 and 900
    // becomes 2970. The untouched default 3000 also comes out as 9900, and the pressure text 1013
    // is written as 29.91.
    QTest::newRow("metric pressure and base")
        << form({{"Cld1Cmb", "4/8"}, {"Cld1B", "457"}, {"Cld1T", "900"}, {"BaroTxt", "1013"}}) << "F"
        << "4 1508 2970 0 0 0 0 0 9900 100 0 27 29.91";
    // "Overcast" is stored as cover 8. The fractional top 2500.5 is cut to 2500.
    QTest::newRow("two layers") << form({{"Cld1Cmb", "Overcast"}, {"Cld1B", "500"}, {"Cld1T", "2000"},
                                         {"Cld2Cmb", "3/8"}, {"Cld2B", "2001"}, {"Cld2T", "2500.5"}})
                                << "U" << "8 500 2000 3 2001 2500 0 0 3000 100 0 27 30.00";
    // Even with "Clear", the top and base boxes must hold numbers. The tops box is checked before
    // the bottoms box, so the tops message is returned.
    QTest::newRow("clear needs its boxes") << form({{"Cld1Cmb", "Clear"}}) << "U"
                                           << "Invalid Number In Cloud 1 Tops Box";
    QTest::newRow("clear stores cover 0") << form({{"Cld1Cmb", "Clear"}, {"Cld1B", "100"}, {"Cld1T", "200"}}) << "U"
                                          << "0 100 200 0 0 0 0 0 3000 100 0 27 30.00";
    // The messages differ in case ("number" against "Number") and are compared exactly.
    QTest::newRow("bottom not a number") << form({{"Cld1Cmb", "1/8"}, {"Cld1T", "200"}, {"Cld1B", "low"}}) << "U"
                                         << "Invalid number In Cloud 1 Bottoms Box";
    // 3e9 is outside the 32-bit range, so it is refused as not a number.
    QTest::newRow("base beyond 32 bits") << form({{"Cld1Cmb", "1/8"}, {"Cld1T", "200"}, {"Cld1B", "3e9"}}) << "U"
                                         << "Invalid number In Cloud 1 Bottoms Box";
    // A top equal to the base is refused, because the top must be strictly higher.
    QTest::newRow("top below base") << form({{"Cld1Cmb", "1/8"}, {"Cld1B", "300"}, {"Cld1T", "300"}}) << "U"
                                    << "Cloud 1 Tops Must Be Higher Than Cloud 1 Base";
    QTest::newRow("base 0") << form({{"Cld1Cmb", "1/8"}, {"Cld1B", "0"}, {"Cld1T", "300"}}) << "U"
                            << "Cloud 1 Base must be greater than 0";
    QTest::newRow("base below 0") << form({{"Cld1Cmb", "1/8"}, {"Cld1B", "-100"}, {"Cld1T", "300"}}) << "U"
                                  << "Cloud 1 Base must be greater than 0";
    QTest::newRow("cloud 2 tops") << form({{"Cld2Cmb", "1/8"}, {"Cld2B", "5000"}}) << "U"
                                  << "Invalid Number In Cloud 2 Tops Box";
    QTest::newRow("cloud 2 base") << form({{"Cld2Cmb", "1/8"}, {"Cld2T", "5000"}}) << "U"
                                  << "Invalid number In Cloud 2 Bottoms Box";
    QTest::newRow("cloud 2 top below") << form({{"Cld2Cmb", "1/8"}, {"Cld2B", "5000"}, {"Cld2T", "4000"}}) << "U"
                                       << "Cloud 2 Tops Must Be Higher Than Cloud 2 Base";
    // With no cloud 1 set, its default top of 16000 still applies. A cloud 2 base of 5000 is
    // therefore refused before the missing cloud 1 is noticed.
    QTest::newRow("cloud 2 under the default top")
        << form({{"Cld2Cmb", "1/8"}, {"Cld2B", "5000"}, {"Cld2T", "6000"}}) << "U"
        << "Cloud 2 Base must be higher the Cloud 1 Tops";
    // A base of 20000 clears the default top of 16000, so the next check fires: a cloud 1 is
    // required.
    QTest::newRow("cloud 2 alone") << form({{"Cld2Cmb", "1/8"}, {"Cld2B", "20000"}, {"Cld2T", "21000"}}) << "U"
                                   << "Must have a cloud 1 if there is a cloud 2";
    // A cloud 2 base equal to cloud 1's top is refused, because it must be strictly higher.
    QTest::newRow("cloud 2 base on cloud 1 top")
        << form({{"Cld1Cmb", "1/8"}, {"Cld1B", "500"}, {"Cld1T", "2000"}, {"Cld2Cmb", "1/8"}, {"Cld2B", "2000"},
                 {"Cld2T", "3000"}})
        << "U" << "Cloud 2 Base must be higher the Cloud 1 Tops";
    // The speed 12.5 is cut to 12, the direction 400 is held at 359, and SWTop 2500 replaces 3000.
    QTest::newRow("wind") << form({{"W0SpdTxt", "12.5"}, {"W0DirTxt", "400"}, {"SWTop", "2500"}}) << "U"
                          << "0 15000 16000 0 0 0 12 359 2500 100 0 27 30.00";
    // Text that is not a number leaves the default speed and top in place. A direction of -10 is
    // not raised to 0.
    QTest::newRow("wind no numbers") << form({{"W0SpdTxt", "calm"}, {"W0DirTxt", "-10"}, {"SWTop", "x"}}) << "U"
                                     << "0 15000 16000 0 0 0 0 -10 3000 100 0 27 30.00";
    // 40000 does not fit in 16 bits, so the speed stays 0 and the whole entry equals the defaults.
    QTest::newRow("wind beyond 16 bits") << form({{"W0SpdTxt", "40000"}}) << "U" << defaults;
    QTest::newRow("temperature 200") << form({{"TempTxt", "200"}}) << "U"
                                     << "0 15000 16000 0 0 0 0 0 3000 100 0 200 30.00";
    // Just past each end, the temperature is replaced rather than held: 201 becomes 150 and -101
    // becomes -150.
    QTest::newRow("temperature 201") << form({{"TempTxt", "201"}}) << "U"
                                     << "0 15000 16000 0 0 0 0 0 3000 100 0 150 30.00";
    QTest::newRow("temperature -100") << form({{"TempTxt", "-100"}}) << "U"
                                      << "0 15000 16000 0 0 0 0 0 3000 100 0 -100 30.00";
    QTest::newRow("temperature -101") << form({{"TempTxt", "-101"}}) << "U"
                                      << "0 15000 16000 0 0 0 0 0 3000 100 0 -150 30.00";
    // Under "U" the pressure is held between 25.00 and 32.00. Under "M" it is not held, and 300 is
    // written as 08.86 with a leading zero.
    QTest::newRow("pressure low U") << form({{"BaroTxt", "24.5"}}) << "U"
                                    << "0 15000 16000 0 0 0 0 0 3000 100 0 27 25.00";
    QTest::newRow("pressure high U") << form({{"BaroTxt", "33"}}) << "U"
                                     << "0 15000 16000 0 0 0 0 0 3000 100 0 27 32.00";
    QTest::newRow("pressure unlimited M") << form({{"BaroTxt", "300"}}) << "M"
                                          << "0 49500 52800 0 0 0 0 0 9900 100 0 27 08.86";
    QTest::newRow("precipitation") << form({{"PrecipCmb", "Heavy Rain"}}) << "U"
                                   << "0 15000 16000 0 0 0 0 0 3000 100 6 27 30.00";
    // "Heavy Rain" stores 6, while "Snow" stores the same value as no precipitation.
    QTest::newRow("snow is none") << form({{"PrecipCmb", "Snow"}}) << "U" << defaults;
  }
  // A refusal must leave the table empty. A success adds exactly one entry, keyed by the
  // four-digit position and then the identifier.
  void attach() {
    QFETCH(WxBuilderForm, boxes);
    QFETCH(QString, uom);
    QFETCH(QString, expected);
    Table t;
    const QString refused = attach_plan_wx(t.ref(), boxes, uom, kKatl);
    if (!refused.isEmpty()) {
      QCOMPARE(refused, expected);
      QCOMPARE(t.count, int16_t(0));
      return;
    }
    QCOMPARE(t.count, int16_t(1));
    QCOMPARE(t.entries[0].key, QStringLiteral("0000KATL"));
    QCOMPARE(t.entries[0].number(1), kKatl.lat);
    QCOMPARE(t.entries[0].number(2), kKatl.lon);
    QCOMPARE(values(t.entries[0]), expected);
  }

  void visibility_texts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("miles");
    // Only the exact spellings "Mile" and "Miles" count, so "miles", a bare number, a lone unit
    // and a zero or missing denominator all give 100. 3.7 is rounded to 4.
    const std::pair<const char*, double> rows[] = {
        {"Unlimited", 100}, {"40 Miles", 40}, {"2.5 Miles", 2.5}, {"1.5 Miles", 1.5}, {"1.5 miles", 100},
        {"1 Mile", 1},      {"3/4 Mile", 0.75}, {"1/16 Mile", 0.0625}, {"5/8 Mile", 0.625}, {"12", 100},
        {"3.7 Miles", 4},   {"Mile", 100},   {"1/0 Mile", 100}, {"1/ Mile", 100}};
    for (auto [text, miles] : rows) QTest::newRow(text) << QString(QLatin1String(text)) << miles;
  }
  void visibility_texts() {
    QFETCH(QString, text);
    QFETCH(double, miles);
    QCOMPARE(visibility_miles(text), miles);
  }

  // The boxes are checked before the row: a bad cloud returns its own message even when there is
  // no row, and only a valid form reaches kAttachNoRow.
  void row_is_tested_after_the_weather() {
    Table t;
    QCOMPARE(attach_plan_wx(t.ref(), form({{"Cld1Cmb", "1/8"}}), QStringLiteral("U"), std::nullopt),
             QStringLiteral("Invalid Number In Cloud 1 Tops Box"));
    QCOMPARE(attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), std::nullopt),
             QLatin1String(kAttachNoRow));
    QCOMPARE(t.count, int16_t(0));
  }

  // An entry is found by its row's position. Attaching again to B replaces index 1 with
  // temperature 10, and C at A's position (1,2) replaces index 0, so the count stays 2.
  void an_entry_at_the_rows_position_is_replaced() {
    Table t;
    QVERIFY(attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), WxRow{"A", 1, 2}).isEmpty());
    QVERIFY(attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), WxRow{"B", 3, 4}).isEmpty());
    // Again on B, and then a row C at A's position: both replace in place.
    QVERIFY(attach_plan_wx(t.ref(), form({{"TempTxt", "10"}}), QStringLiteral("U"), WxRow{"B", 3, 4}).isEmpty());
    QVERIFY(attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), WxRow{"C", 1, 2}).isEmpty());
    QCOMPARE(t.count, int16_t(2));
    QCOMPARE(t.entries[0].key, QStringLiteral("0000C"));
    QCOMPARE(t.entries[1].key, QStringLiteral("0001B"));
    QCOMPARE(t.entries[1].number(14), 10.0);
  }

  // Positions 0 to 200 fill the table. A new position is refused with a message naming 201 points,
  // while position 7, which already has an entry, is replaced in place.
  void a_full_table_takes_no_new_point() {
    Table t;
    for (int i = 0; i < kPlanWxEntries; ++i)
      QVERIFY(attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), WxRow{"P", double(i), 0}).isEmpty());
    QCOMPARE(t.count, int16_t(kPlanWxEntries));
    QCOMPARE(t.entries[200].key, QStringLiteral("0200P"));
    const QString refused = attach_plan_wx(t.ref(), WxBuilderForm{}, QStringLiteral("U"), WxRow{"Q", 500, 0});
    QVERIFY(refused.contains(QLatin1String("201 points")));
    QCOMPARE(t.count, int16_t(kPlanWxEntries));
    // A point that has weather still takes new weather.
    QVERIFY(attach_plan_wx(t.ref(), form({{"TempTxt", "5"}}), QStringLiteral("U"), WxRow{"R", 7, 0}).isEmpty());
    QCOMPARE(t.entries[7].key, QStringLiteral("0007R"));
  }
};

QTEST_GUILESS_MAIN(TestPlanWxBuilder)
#include "tst_plan_wx_builder.moc"

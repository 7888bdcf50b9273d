// The METAR line parser on real report shapes. Every draw is 0.5, so FEW
// gives 2 eighths, SCT 4, BKN 7 and every cloud layer is 700 feet thick.
#include "shared/random.h"
#include "weather/metar_line.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace sv;

namespace {

// "key=value" pairs; only the keys given are checked.
void check(const MetarReport& r, const QString& expected) {
  for (const QString& pair : expected.split(u' ', Qt::SkipEmptyParts)) {
    const QString key = pair.section(u'=', 0, 0);
    const QString value = pair.section(u'=', 1);
    // A value that is not a number reads as 0, so a typing slip in an expected string tests
    // against zero rather than failing at once.
    const double want = value.toDouble();
    double got = 0;
    // Flag fields such as gusty, visibility_varies and thunder compare as 0 or 1, so "gust=1"
    // means the flag is set.
    if (key == QLatin1String("dir")) got = r.wind_dir;
    else if (key == QLatin1String("spd")) got = r.wind_speed;
    else if (key == QLatin1String("gust")) got = r.gusty;
    else if (key == QLatin1String("vis")) got = r.visibility;
    else if (key == QLatin1String("l1")) got = r.layer1_base;
    else if (key == QLatin1String("l1top")) got = r.layer1_top;
    else if (key == QLatin1String("l1cov")) got = r.layer1_coverage;
    else if (key == QLatin1String("l2")) got = r.layer2_base;
    else if (key == QLatin1String("l2top")) got = r.layer2_top;
    else if (key == QLatin1String("l2cov")) got = r.layer2_coverage;
    else if (key == QLatin1String("t")) got = r.temperature;
    else if (key == QLatin1String("p")) got = r.pressure;
    else if (key == QLatin1String("precip")) got = r.precip;
    else if (key == QLatin1String("vv")) got = r.visibility_varies;
    else if (key == QLatin1String("ts")) got = r.thunder;
    else QFAIL(qPrintable(QStringLiteral("unknown key ") + key));
    // The tolerance is absolute, 0.001, which is why converted pressures are given to four
    // decimals, e.g. A3002 as 3002 / 100 / 0.02953 = 1016.5933.
    if (std::abs(got - want) > 0.001)
      QFAIL(qPrintable(QStringLiteral("%1: got %2, expected %3").arg(key).arg(got, 0, 'g', 10).arg(value)));
  }
}

// For example groups("-RA", 3) gives "-RA -RA -RA", which pads a report up to the 50-group limit
// tested at the end of reports_data.
QString groups(const QString& group, int n) { return QStringList(n, group).join(u' '); }

}  // namespace

class TestMetarLine : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a report line with a "key=value" string for check(); keys left out of a row are
  // not checked, so a row only pins the fields it names.
  void reports_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // The draw of 0.5 makes FEW cover 2 eighths and SCT 4, and each top is the base plus 700: 4000
    // gives 4700 and 25000 gives 25700; 10SM is expected as 20.
    QTest::newRow("gust, statute miles, FEW and SCT, A")
        << "KATL 121853Z 27010G18KT 10SM FEW040 SCT250 22/14 A3002 RMK AO2"
        << "dir=270 spd=10 gust=1 vis=20 l1=4000 l1top=4700 l1cov=2 l2=25000 l2top=25700 l2cov=4 t=22 "
           "p=1016.5933 precip=0 vv=0 ts=0";
    // The OVC030 top is left unchecked; 9999 metres is expected as 110, the same value CAVOK gets
    // below.
    QTest::newRow("variable direction, 9999 m, -RA, Q")
        << "EGLL 121850Z 24008KT 210V280 9999 -RA BKN012 OVC030 12/10 Q1008"
        << "dir=240 spd=8 gust=0 vis=110 precip=4 vv=1 l1=1200 l1cov=7 l1top=1900 l2=3000 l2cov=8 t=12 p=1008";
    // CAVOK puts the first layer at 24000 with no cover, while CLR further down puts it at 25000.
    QTest::newRow("CAVOK") << "LFPG 121830Z 18005KT CAVOK 25/12 Q1015"
                           << "l1=24000 l1top=24700 l1cov=0 vis=110 t=25 p=1015";
    // BKN020CB reads as a plain 2000-foot layer, and A2990 gives 2990 / 100 / 0.02953 = 1012.5296.
    QTest::newRow("+TSRA and a CB layer") << "KMIA 121853Z 09015G25KT 3SM +TSRA BKN020CB 26/24 A2990"
                                          << "ts=1 precip=9 vv=1 l1=2000 vis=3 p=1012.5296";
    // With the METAR prefix every group shifts by one; reports() takes the station from offset 6
    // for that reason.
    QTest::newRow("METAR prefix, 2 1/2SM, -SN BR, M temperature")
        << "METAR KBOS 121854Z 05012KT 2 1/2SM -SN BR OVC008 M01/M03 A2975"
        << "vis=2.5 precip=4 l1=800 l1cov=8 t=-1";
    // VRB reads as direction 0, and the vertical visibility VV002 becomes a full (8 eighths) layer
    // at 200 feet.
    QTest::newRow("VRB, fraction, VV") << "KXYZ 121853Z VRB03KT 1/2SM FG VV002 M02/M03 A3010"
                                       << "dir=0 spd=3 vis=0.5 vv=1 l1=200 l1cov=8 t=-2";
    QTest::newRow("runway visual range passed over") << "KXYZ 121853Z 27005KT 1/4SM R27/1200FT FG OVC001 10/10 A2995"
                                                     << "vis=0.25 l1=100 t=10";
    // Without a temperature group the default 27 stays, and so does the default 1000 pressure even
    // though A3001 is present: the pressure is only read after a temperature group.
    QTest::newRow("no temperature group") << "KXYZ 121853Z 27005KT 10SM BKN030 A3001"
                                          << "l1=3000 t=27 p=1000";
    QTest::newRow("no weather group") << "KXYZ 121853Z 27005KT 10SM" << "vv=0 vis=20";
    // An RMK straight after the visibility counts as a weather group with nothing in it, and that
    // alone sets the varies flag.
    QTest::newRow("RMK leaves an empty weather group") << "KXYZ 121853Z 27005KT 10SM RMK AO2" << "vv=1";
    // SKC in the second slot zeroes layer 2's base, top and cover instead of placing a clear layer
    // high up.
    QTest::newRow("SKC as the second layer") << "KXYZ 121853Z 27005KT 10SM FEW020 SKC 15/05 A3000"
                                             << "l1=2000 l2=0 l2cov=0 l2top=0 t=15";
    QTest::newRow("CLR as the first layer") << "KXYZ 121853Z 27005KT 10SM CLR 15/05 A3000"
                                            << "l1=25000 l1cov=0 t=15";
    QTest::newRow("M1/4SM") << "KXYZ 121853Z 27005KT M1/4SM FG VV001 05/05 A3000" << "vis=0.25";
    QTest::newRow("P6SM") << "KXYZ 121853Z 27005KT P6SM SCT040 15/05 A3000" << "vis=6 l1=4000 l1cov=4";
    // 0800 metres is expected as half a mile.
    QTest::newRow("metres") << "EGXX 121850Z 24008KT 0800 FG OVC002 05/05 Q1020" << "vis=0.5 l1=200";
    // The expected knots are the converted speeds rounded: 20 km/h is about 10.8 knots and 5 m/s
    // about 9.7.
    QTest::newRow("kilometres per hour") << "UUEE 121830Z 18020KPH 9999 SCT030 15/05 Q1010" << "spd=11 dir=180";
    QTest::newRow("metres per second") << "ZBAA 121830Z 05005MPS 9999 SCT030 15/05 Q1010" << "spd=10 dir=50";
    // Both layers without height go to 25000; layer 1's top is then held one foot under layer 2's
    // base, 24999, in place of 25700.
    QTest::newRow("/// heights") << "KXYZ 121853Z 27005KT 10SM BKN/// OVC/// 15/05 A3000"
                                 << "l1=25000 l1top=24999 l2=25000 l2top=25700";
    // FEW020 would reach 2700, but the next base is 2400, so its top is held at 2399.
    QTest::newRow("upper layer below the lower one's top") << "KXYZ 121853Z 27005KT 10SM FEW020 BKN024 15/05 A3000"
                                                          << "l1=2000 l1top=2399 l2=2400 l2top=3100";
    QTest::newRow("TCU dropped") << "KXYZ 121853Z 27005KT 10SM SCT030TCU BKN100 15/05 A3000" << "l1=3000 l2=10000";
    // The precip codes tested here are TS alone 8, -TSRA 7, +TSRA 9, -RA 4 and +DZ 3; a later BR
    // or HZ does not replace the rain's code.
    QTest::newRow("thunderstorm without intensity") << "KXYZ 121853Z 27005KT 5SM TS BKN030 15/05 A3000"
                                                    << "ts=1 precip=8";
    QTest::newRow("light thunderstorm") << "KXYZ 121853Z 27005KT 5SM -TSRA BKN030 15/05 A3000" << "precip=7";
    QTest::newRow("drizzle after rain keeps rain") << "KXYZ 121853Z 27005KT 5SM -RA BR BKN030 15/05 A3000"
                                                   << "precip=4";
    QTest::newRow("heavy drizzle") << "KXYZ 121853Z 27005KT 5SM +DZ BKN030 15/05 A3000" << "precip=3";
    QTest::newRow("haze last") << "KXYZ 121853Z 27005KT 4SM -RA HZ FEW020 20/10 A3000" << "vv=0 precip=4";
    QTest::newRow("haze first") << "KXYZ 121853Z 27005KT 4SM HZ -RA FEW020 20/10 A3000" << "vv=1";
    // When every group is slashes the parser still returns a report, with wind 0 and the defaults
    // of 27 degrees and 1000.
    QTest::newRow("every group missing") << "EGPC 241950Z /////KT //// ///////// ///// Q////"
                                         << "dir=0 spd=0 t=27 p=1000";
    QTest::newRow("broken temperature group") << "KXYZ 121853Z 27005KT 10SM FEW020 5/M2 A3000" << "t=27";
    // A one-digit dew point still leaves the temperature and the following Q group readable.
    QTest::newRow("garbled dew point") << "MRLM 272200Z 31107KT 9999 FEW020 28/2 Q1012" << "t=28 p=1012";
    QTest::newRow("broken altimeter") << "KXYZ 121853Z 27005KT 10SM FEW020 15/05 A////" << "p=1000 t=15";
    QTest::newRow("broken wind speed") << "MRLM 141200Z 000O0KT 9999 FEW020 28/22 Q1012" << "dir=0 spd=0 t=28";
    // A zero denominator leaves the whole number, 1, rather than dividing.
    QTest::newRow("fraction over 0") << "KXYZ 121853Z 27005KT 1/0SM FEW020 15/05 A3000" << "vis=1";
    QTest::newRow("fraction without numerator") << "KXYZ 121853Z 27005KT X/2SM FEW020 15/05 A3000" << "vis=0";
    // Counting groups: 4 leading groups + 43 rain groups + FEW020 + 15/05 puts A2992 at position
    // 50, so it is still read as 2992 / 100 / 0.02953 = 1013.2069.
    QTest::newRow("50 groups: the pressure as the 50th is read")
        << "KXYZ 121853Z 27005KT 10SM " + groups("-RA", 43) + " FEW020 15/05 A2992"
        << "precip=4 l1=2000 t=15 p=1013.2069";
    // With 46 rain groups the 50 groups are used up before FEW020, so the layer, temperature and
    // pressure all keep their defaults (0, 27 and 1000).
    QTest::newRow("groups past the 50th are dropped")
        << "KXYZ 121853Z 27005KT 10SM " + groups("-RA", 46) + " FEW020 15/05 A2992"
        << "precip=4 l1=0 t=27 p=1000";
  }
  void reports() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // A sequence of one value, 0.5, makes every draw the same, which is what the FEW/SCT/BKN
    // eighths and 700-foot thicknesses in the data rely on.
    SequenceRandom random({0.5f});
    const std::optional<MetarReport> r = parse_metar_line(line, random);
    QVERIFY(r);
    // The station is the four characters after "METAR " when the prefix is present, otherwise the
    // line's first four.
    QCOMPARE(r->station, line.startsWith(QLatin1String("METAR")) ? line.mid(6, 4) : line.left(4));
    check(*r, expected);
  }

  // Runway groups and the slash groups of automatic stations are never the
  // temperature group; the temperature group is [M]dd/[M]dd, [M]dd/ or [M]dd//.
  void temperature_and_pressure_of_metric_reports_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("pressure");
    // The runway groups before the temperature contain slashes, but the M00 group after them must
    // be taken as the temperature; M00 still reads as 0.
    QTest::newRow("three runway ranges, M00") << "LXXX 121200Z 09012KT 1200 R08/2000 R26/2000 R30/2000 DS VV012 12/M00 Q1010"
                                              << 12 << 1010.0;
    QTest::newRow("automatic station slash groups")
        << "LXXX 121200Z 09012KT 9999 FEW028/// BKN033/// //////TCU 12/09 Q1010" << 12 << 1010.0;
    QTest::newRow("runway of slashes") << "LXXX 121200Z 09012KT 0800 R06R///// FG BKN002 OVC010 05/04 Q1002" << 5 << 1002.0;
    QTest::newRow("RVR with trend letter P2000N")
        << "LXXX 121200Z 24008KT 1500 R24R/P2000N R24L/1800U BR OVC003 M02/M03 Q1030" << -2 << 1030.0;
    QTest::newRow("runway state group") << "LXXX 121200Z 24008KT 9999 R07/0///72 SCT020 BKN040 03/01 Q0995" << 3 << 995.0;
    // An A group is divided by 100 and by 0.02953, so A3000 is expected as about 1015.9; Q groups
    // are taken as they stand.
    QTest::newRow("temperature without dew point") << "KXYZ 121853Z 27005KT 10SM FEW020 SCT030 BKN040 15// A3000"
                                                   << 15 << 3000 / 100.0 / 0.02953;
    // Real reports of the shipped sample.
    QTest::newRow("EGGD //////CB") << "EGGD 061920Z AUTO 14007KT 9999 SCT035/// //////CB 07/06 Q0997" << 7 << 997.0;
    QTest::newRow("EDDK third layer of slashes")
        << "EDDK 071350Z AUTO 25004KT 220V280 9999 3100 SHRA BKN036 BKN046 SCT///TCU 17/14 Q1013 BECMG NSW" << 17
        << 1013.0;
    QTest::newRow("LTFJ four RVR with trend letters")
        << "LTFJ 112350Z 10003KT 070V160 3200 0500NE R06L/P1500N R24R/0600D R06R/P1500D R24L/0900N BCFG FEW001 "
           "BKN030 08/07 Q1022 TEMPO 0500 FG VV001"
        << 8 << 1022.0;
    QTest::newRow("WSSS two RVR") << "WSSS 280900Z 26009KT 180V350 0600 R20R/1900D R20C/1600D +TSRA FEW008 SCT013CB "
                                     "FEW015TCU 24/23 Q1010 BECMG FM0920 TL0930 3000 TSRA"
                                  << 24 << 1010.0;
    QTest::newRow("EGHI RVR without trend letter") << "EGHI 150650Z 06001KT 0500 R20/1000 FG VV/// 11/10 Q1003" << 11
                                                   << 1003.0;
    QTest::newRow("LOXZ cloud types") << "LOXZ 141420Z 08006KT 20KM VCSH FEW025SC SCT040SC BKN090AC 21/14 Q1015" << 21
                                      << 1015.0;
    QTest::newRow("LFPG M01/M01 after eight RVR")
        << "LFPG 170830Z 00000KT 0350 R27L/0375N R09R/0175N R26R/0500D R08L/0400N R26L/0275D R08R/0250N R27R/0300N "
           "R09L/0200N FG SCT000 M01/M01 Q1026 NOSIG"
        << -1 << 1026.0;
  }
  void temperature_and_pressure_of_metric_reports() {
    QFETCH(QString, line);
    QFETCH(int, temperature);
    QFETCH(double, pressure);
    SequenceRandom random({0.5f});
    const std::optional<MetarReport> r = parse_metar_line(line, random);
    QVERIFY(r);
    QCOMPARE(r->temperature, temperature);
    QVERIFY2(std::abs(r->pressure - pressure) < 0.001, qPrintable(QString::number(r->pressure)));
  }

  // Every real report of the shipped sample that carries a well-formed
  // temperature group gets that temperature, and the pressure of the pressure
  // group after it (1000 mb without one).
  void real_reports_get_their_temperature_and_pressure() {
    // The sample file is found through the SV_SOURCE_DATA environment variable; the test fails if
    // it cannot be opened.
    QFile f(qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/metar.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Matches only whole groups: optional M, two digits, a slash, then an optional M with two
    // digits, one more slash, or nothing, so "15/05", "15/" and "15//" all count.
    const QRegularExpression temperature(QStringLiteral("^(M?)(\\d\\d)/(M?\\d\\d|/?)$"));
    const QRegularExpression pressure(QStringLiteral("^([AQ])(\\d{4})$"));
    SystemRandom random(7);
    int checked = 0;
    for (const QByteArray& bytes : f.readAll().split('\n')) {
      const QString line = QString::fromLatin1(bytes.trimmed());
      const std::optional<MetarReport> r = parse_metar_line(line, random);
      QStringList groups = line.split(u' ');
      // Groups from RMK on are dropped, so a temperature-shaped group in the remarks never sets
      // the expected values.
      groups = groups.mid(0, groups.indexOf(QStringLiteral("RMK")) < 0 ? groups.size() : groups.indexOf(QStringLiteral("RMK")));
      qsizetype at = 0;
      while (at < groups.size() && !temperature.match(groups[at]).hasMatch()) ++at;
      // Lines the parser refuses and lines without a well-formed temperature group are not
      // counted.
      if (!r || at == groups.size()) continue;
      const auto t = temperature.match(groups[at]);
      // An M prefix makes the value negative: "M02" is -2.
      const int want_t = (t.captured(1).isEmpty() ? 1 : -1) * t.captured(2).toInt();
      double want_p = 1000.0;
      // Only the first A or Q group after the temperature group counts; a later TEMPO or BECMG
      // pressure is ignored.
      for (qsizetype k = at + 1; k < groups.size(); ++k)
        if (const auto p = pressure.match(groups[k]); p.hasMatch()) {
          // Q is already in millibars; A is hundredths of an inch, turned into millibars by
          // dividing by 100 and by 0.02953.
          want_p = p.captured(1) == u"Q" ? p.captured(2).toInt() : p.captured(2).toInt() / 100.0 / 0.02953;
          break;
        }
      QVERIFY2(r->temperature == want_t && std::abs(r->pressure - want_p) < 0.001,
               qPrintable(QStringLiteral("%1 / %2: %3").arg(r->temperature).arg(r->pressure).arg(line)));
      ++checked;
    }
    // Requiring more than 150 checked lines keeps the test from passing on an empty or cut-down
    // sample.
    QVERIFY(checked > 150);
  }

  void lines_that_are_not_reports_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("date line") << "2001/01/12 18:53";
    QTest::newRow("blank") << "";
    QTest::newRow("blanks") << "     ";
    QTest::newRow("SPECI prefix") << "SPECI KXYZ 121853Z 27005KT 10SM CLR 15/05 A3000";
    QTest::newRow("three-letter station") << "KXY 121853Z 27005KT 10SM CLR 15/05 A3000";
    QTest::newRow("no wind group") << "KXYZ 121853Z AUTO 10SM CLR 15/05 A3000";
    QTest::newRow("neither / nor KT") << "KJST 060100Z NIL";
    QTest::newRow("garbage") << "hello world, this is not a report";
    // The length 13 is passed because the bytes include a NUL, which would otherwise end the
    // string early.
    QTest::newRow("binary bytes") << QString::fromLatin1("\x89PNG\x1a\x00\xff\xfe/KT \x01", 13);
    QTest::newRow("METAR alone") << "METAR";
  }
  void lines_that_are_not_reports() {
    QFETCH(QString, line);
    SequenceRandom random({0.5f});
    QVERIFY(!parse_metar_line(line, random));
    // No draws may be made on a rejected line, so the parser must refuse before it touches the
    // random source.
    QCOMPARE(random.drawn(), 0);
  }

  void every_real_report_reads_without_harm() {
    // The shipped sample holds real reports, typing errors included.
    QFile f(qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/metar.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    SystemRandom random(7);
    int rows = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
      // Each line is read as Latin-1 and trimmed, so CR/LF endings and stray high bytes reach the
      // parser without failing the decode.
      const auto r = parse_metar_line(QString::fromLatin1(line.trimmed()), random);
      if (!r) continue;
      ++rows;
      // Only ranges are checked here: precip codes 0 to 9, cover in eighths 0 to 8, and a
      // visibility that is never negative.
      QVERIFY(r->precip >= 0 && r->precip <= 9);
      QVERIFY(r->layer1_coverage >= 0 && r->layer1_coverage <= 8);
      QVERIFY(r->visibility >= 0);
    }
    QVERIFY(rows > 200);
  }
};

QTEST_GUILESS_MAIN(TestMetarLine)
#include "tst_metar_line.moc"

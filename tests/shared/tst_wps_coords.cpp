/*
 * Tests the conversion between the WPS text form of a position (latitude as six digits DDMMSS,
 * longitude as seven digits DDDMMSS, each with a hemisphere flag) and signed decimal degrees.
 * Table rows drive both directions: decode turns text into degrees, round_trip encodes degrees to
 * text and decodes them again. The hemisphere flags in these rows read -1 for north and west, 0
 * for south and east, and any other latitude flag as north.
 */
#include "shared/wps_coords.h"
#include "shared/wps_cursor.h"

#include <QTest>

using namespace sv;

class TestWpsCoords : public QObject {
  Q_OBJECT
 private slots:
  void decode_data() {
    QTest::addColumn<QString>("lat");
    QTest::addColumn<int>("ns");
    QTest::addColumn<QString>("lon");
    QTest::addColumn<int>("we");
    QTest::addColumn<double>("want_lat");
    QTest::addColumn<double>("want_lon");
    // 47 + 27/60 + 30/3600 = 47.458333; flag -1 makes the longitude 122.308333 west, so negative.
    QTest::newRow("north west") << "472730" << -1 << "1221830" << -1 << 47.458333 << -122.308333;
    QTest::newRow("south east") << "472730" << 0 << "0082000" << 0 << -47.458333 << 8.333333;
    // Seconds are not range-checked: 27 minutes 60 seconds adds 60/3600, giving 47.466667.
    QTest::newRow("sixty seconds are a minute") << "472760" << -1 << "0000060" << 0 << 47.466667 << 0.016667;
    QTest::newRow("equator, prime meridian") << "000000" << -1 << "0000000" << 0 << 0.0 << 0.0;
    QTest::newRow("antimeridian west") << "000000" << 0 << "1800000" << -1 << 0.0 << -180.0;
    // A longitude flag of 1 reads as east, like 0.
    QTest::newRow("NS other than 0 is north") << "100000" << 1 << "0100000" << 1 << 10.0 << 10.0;
  }
  void decode() {
    QFETCH(QString, lat);
    QFETCH(int, ns);
    QFETCH(QString, lon);
    QFETCH(int, we);
    QFETCH(double, want_lat);
    QFETCH(double, want_lon);
    // The decoders return an empty optional on bad text, so these rows must all decode.
    QVERIFY(qAbs(*decode_wps_lat(lat, ns) - want_lat) < 1e-6);
    QVERIFY(qAbs(*decode_wps_lon(lon, we) - want_lon) < 1e-6);
  }

  void not_a_number() {
    QVERIFY(!decode_wps_lat(QStringLiteral("4x2730"), -1));
    QVERIFY(!decode_wps_lon(QString(), -1));
    QVERIFY(!wps_lon_degrees(QStringLiteral("ab")));
    // The degree part is the leading three digits of a longitude and two of a latitude.
    QCOMPARE(*wps_lon_degrees(QStringLiteral("0302000")), 30);
    QCOMPARE(*wps_lat_degrees(QStringLiteral("472730")), 47);
  }

  void round_trip_data() {
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<QString>("lat_text");
    QTest::addColumn<int>("ns");
    QTest::addColumn<QString>("lon_text");
    QTest::addColumn<int>("we");
    QTest::newRow("Seattle") << 47.458333 << -122.308333 << "472730" << -1 << "1221830" << -1;
    QTest::newRow("south east") << -33.946111 << 151.177222 << "335646" << 0 << "1511038" << 0;
    QTest::newRow("equator") << 0.0 << 0.0 << "000000" << -1 << "0000000" << 0;
    QTest::newRow("antimeridian east") << 10.0 << 180.0 << "100000" << -1 << "1800000" << 0;
    QTest::newRow("antimeridian west") << -10.0 << -180.0 << "100000" << 0 << "1800000" << -1;
    // 10.999999° is 39599.996 s, which rounds to 39600 s, so minutes and degrees carry: "110000".
    QTest::newRow("seconds round up into a minute") << 10.999999 << 0.0 << "110000" << -1 << "0000000" << 0;
  }
  void round_trip() {
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(QString, lat_text);
    QFETCH(int, ns);
    QFETCH(QString, lon_text);
    QFETCH(int, we);
    // encode_wps_lat and encode_wps_lon return WpsCoord with text and a hemisphere flag matching
    // decode's.
    const WpsCoord la = encode_wps_lat(lat), lo = encode_wps_lon(lon);
    QCOMPARE(la.text, lat_text);
    QCOMPARE(int(la.hemisphere), ns);
    QCOMPARE(lo.text, lon_text);
    QCOMPARE(int(lo.hemisphere), we);
    // Back to degrees within half a second.
    QVERIFY(qAbs(*decode_wps_lat(la.text, la.hemisphere) - lat) <= 0.5 / 3600 + 1e-9);
    QVERIFY(qAbs(*decode_wps_lon(lo.text, lo.hemisphere) - lon) <= 0.5 / 3600 + 1e-9);
  }

  void found_waypoint_position() {
    WpsRow row;
    row.Lat = QStringLiteral("334530");
    row.NS = -1;
    row.Lon = QStringLiteral("0842530");
    row.WE = -1;
    const auto pos = wps_position(row);
    QVERIFY(qAbs(pos->lat - 33.758333) < 1e-6);
    // 84 + 25/60 + 30/3600 = 84.425 with WE -1, so the longitude is -84.425.
    QVERIFY(qAbs(pos->lon + 84.425) < 1e-9);
  }
};

QTEST_GUILESS_MAIN(TestWpsCoords)
#include "tst_wps_coords.moc"

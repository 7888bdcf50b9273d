// The ATC dialogue on the recording link and simulated time: the flight's
// states, the pilot's replies and requests, the checks and the closing.
#include "atc_fixture.h"
#include "shared/program_state.h"

#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

// Puts the dialogue in a monitoring state with the vector given and settled:
// state 3 (departure) or 8 (arrival), established or not, the cycle before
// the given one, nothing scrolling and no reply waiting.
void monitoring(AtcFixture& f, int16_t state, bool established, int16_t cycle) {
  // Sets the dialogue's fields directly, without the clicks and ticks that would normally reach
  // this state.
  AtcDialogue& a = f.atc();
  a.AtcState = state;
  a.AtcEstablished = a.AtcWasEstablished = established ? 1 : 0;
  a.AtcCycle = int16_t(cycle - 1);
  a.AtcTakeoffTicks = 13;
  a.AtcVectorTicks = 6;
  a.AtcCountLimit = 4;
  a.AtcDestName = QStringLiteral("KORD");
  // The destination is the fixture's last route point, O'Hare. It is marked reached so that a tick
  // does not hand the flight over again; the hand-off test clears the mark.
  f.gps.engine().dest.AtcDestLat = 41.9786;
  f.gps.engine().dest.AtcDestLon = -87.9047;
  f.gps.engine().dest.AtcAirspaceReached = 1;
  f.labels().set_visible(GpsLabels::Label3, false);
}

}  // namespace

class TestAtcEngine : public QObject {
  Q_OBJECT
 private slots:
  // With a call sign set, each message starts with it. Without one, as in the other tests,
  // messages begin at the period that follows it.
  void taxi_then_departure_clearance() {
    AtcFixture f;
    f.atc().CallSign = QStringLiteral("Delta 321");
    // A tick before the pilot's first click on Label3 says nothing.
    f.tick();
    QVERIFY2(f.messages.isEmpty(), "nothing before the pilot contacts the tower");
    f.window().Label3_MouseUp();
    f.tick();
    QCOMPARE(f.last(), QStringLiteral("Delta 321. ATC will vector you to KORD Airport. Please read back on all "
                                      "transmissions. You are cleared to taxi to the runway. Hold short and request "
                                      "departure clearance when ready."));
    QCOMPARE(f.atc().AtcState, int16_t(1));
    f.scroll_out();
    QVERIFY(f.labels().visible(GpsLabels::Label3));
    QCOMPARE(f.labels().caption(GpsLabels::Label3), QStringLiteral("Request takeoff clearance."));
    f.window().Label3_MouseUp();
    f.tick();
    QCOMPARE(f.last(), QStringLiteral("Delta 321. You are cleared for departure to KORD. You will receive vectors "
                                      "shortly after departure. Have a nice flight."));
    QCOMPARE(f.atc().AtcState, int16_t(2));
    // The fixture's three route points give four flight segments and a list index of 3.
    QCOMPARE(f.atc().FlightSegments, int16_t(4));
    QCOMPARE(f.atc().GpsListIndex, int16_t(3));
  }

  // Starting this close to O'Hare, the dialogue goes straight to the hand-off and skips taxi and
  // departure, so only two messages ever start.
  void destination_within_reach_skips_departure() {
    AtcFixture f;
    f.readouts("40.32", "-87.9047", "10");  // some 100 nm south of O'Hare
    f.window().Label3_MouseUp();
    f.tick_and_answer();
    QCOMPARE(f.last(), QStringLiteral(". You have now reached KORD airspace. We will turn you over to KORD Control. "
                                      "Have a nice day."));
    QCOMPARE(f.atc().AtcState, int16_t(6));
    f.tick_and_answer();
    QCOMPARE(f.last(), QStringLiteral(". This is KORD Control. We will vector you to KORD airport. Please await "
                                      "instructions."));
    QCOMPARE(f.atc().AtcState, int16_t(7));
    QCOMPARE(f.atc().AtcVoice, int16_t(1));
    QCOMPARE(f.messages.size(), 2);
  }

  // A pilot established on the departure holds the arrival vector he is
  // given: one vector, then the arrival's "maintain" three ticks later (were
  // the departure's mark kept across the hand-off, every settled tick would
  // give a new arrival vector).
  void handoff_starts_the_arrival_afresh() {
    AtcFixture f;
    monitoring(f, 3, true, 1);
    // Cleared so that the first tick runs the airspace hand-off from state 3.
    f.gps.engine().dest.AtcAirspaceReached = 0;
    // Heading, altitude and speed match the fixture's holds of 300, 5000 and 250, so the pilot
    // flies exactly what he is given.
    f.aircraft(300, 5000, 250);
    f.readouts("40.32", "-87.9047", "10");  // some 100 nm south of O'Hare
    f.tick_and_answer();
    f.tick_and_answer();
    QCOMPARE(f.atc().AtcState, int16_t(7));
    f.messages.clear();
    // Of these six ticks only two start a message. On the others nothing begins to scroll, so the
    // list takes nothing.
    for (int i = 0; i < 6; ++i) f.tick_and_answer();
    QCOMPARE(f.messages,
             (QStringList{". Please maintain current heading of 300 degrees. Maintain current altitude of 5000 at a "
                          "speed of 250 knots. GQO is at 10 miles.",
                          ". Please maintain current altitude and heading."}));
    QCOMPARE(f.atc().AtcState, int16_t(8));
    QCOMPARE(f.atc().AtcEstablished, int16_t(1));
  }

  // With after_taxi false, the taxi reply is answered, and the next tick leaves "Roger" waiting
  // after the departure clearance; six unanswered ticks then cost 2 errors. With after_taxi true,
  // the reply left waiting is the taxi's "Request takeoff clearance.", which costs none.
  void unanswered_roger_costs_every_third_tick_data() {
    QTest::addColumn<bool>("after_taxi");
    QTest::addColumn<int>("errors");
    QTest::newRow("Roger") << false << 2;
    QTest::newRow("Request takeoff clearance.") << true << 0;
  }
  void unanswered_roger_costs_every_third_tick() {
    QFETCH(bool, after_taxi);
    QFETCH(int, errors);
    AtcFixture f;
    f.window().Label3_MouseUp();
    if (!after_taxi) f.tick_and_answer();
    f.tick();
    f.scroll_out();
    QVERIFY(f.labels().visible(GpsLabels::Label3));
    for (int i = 0; i < 6; ++i) f.tick();
    // MiscRating counts these errors.
    QCOMPARE(int(f.t.state.ratings.MiscRating), errors);
  }

  void plan_message_once_a_run() {
    AtcFixture f;
    f.t.state.PlanAtc[1] = {QStringLiteral("GQO"), 20, QStringLiteral("Contact Atlanta Center on 128.1.")};
    f.window().Label3_MouseUp();
    f.t.zaz.set_text(Zaz::Dist, QStringLiteral("20"));
    // At exactly 20 miles the plan's message is not given; at 19 it is, so the distance must fall
    // below the plan's figure.
    f.tick_and_answer();
    QVERIFY(!f.last().contains(u"Atlanta Center"));
    f.t.zaz.set_text(Zaz::Dist, QStringLiteral("19"));
    f.tick_and_answer();
    QCOMPARE(f.last(), QStringLiteral(". Contact Atlanta Center on 128.1."));
    // The tick after the plan message does not repeat it.
    f.tick_and_answer();
    QVERIFY(!f.last().contains(u"Atlanta Center"));
    // A second flight of the same run hears it no more.
    f.gps.open();
    f.window().Timer1().stop();
    f.window().Label3_MouseUp();
    for (int i = 0; i < 3; ++i) f.tick_and_answer();
    QCOMPARE(f.messages.filter(QStringLiteral("Atlanta Center")).size(), 1);
  }

  // The number of right clicks on Label4 picks the request: one for winds, two for distance, none
  // for weather. The left click sends it. The winds row expects altitude 0 because the aircraft
  // was never set, and 10 miles is 18.52 km, shown as 19.
  void requests_answer_at_the_next_tick_data() {
    QTest::addColumn<int>("right_clicks");
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("reply");
    QTest::newRow("winds before any vector") << 1 << "U"
                                             << ". Current winds at your altitude of 0 are blowing at a speed of 12 "
                                                "from a direction of 270.";
    QTest::newRow("distance in miles") << 2 << "U" << ". The current distance to GQO is 10 miles.";
    QTest::newRow("distance in kilometres") << 2 << "F" << ". The current distance to GQO is 19 Kilometres.";
    QTest::newRow("weather without a station") << 0 << "U" << "............. Weather report not available.";
  }
  void requests_answer_at_the_next_tick() {
    QFETCH(int, right_clicks);
    QFETCH(QString, uom);
    QFETCH(QString, reply);
    AtcFixture f(3, uom);
    f.t.zaz.set_text(Zaz::WindSpd, QStringLiteral("12"));
    f.t.zaz.set_text(Zaz::WindDir, QStringLiteral("270"));
    f.window().Label3_MouseUp();
    for (int i = 0; i < right_clicks; ++i) f.window().Label4_MouseUp(kGpsRight);
    f.window().Label4_MouseUp(kGpsLeft);
    // Label4 hides while the request is pending. It comes back with the "Roger" reply once the
    // answer has scrolled out, when AtcRequest is back at 0.
    QVERIFY(!f.labels().visible(GpsLabels::Label4));
    f.tick();
    QCOMPARE(f.last(), reply);
    QCOMPARE(f.atc().AtcRequest, int16_t(3));
    QVERIFY(f.atc().AtcLastMessage.isEmpty());
    f.scroll_out();
    QCOMPARE(f.labels().caption(GpsLabels::Label3), QStringLiteral("Roger"));
    QVERIFY(f.labels().visible(GpsLabels::Label4));
    QCOMPARE(f.atc().AtcRequest, int16_t(0));
  }

  // The rows bound the landing check: 30 knots is still rolling and 20 is slow enough. At 2 or 3
  // miles the airport is taken as the destination; at 6 it is the wrong one and costs 2 errors.
  // Without a career, the welcome asks to close ATC instead of to await a rating.
  void landing_check_data() {
    QTest::addColumn<double>("airspeed");
    QTest::addColumn<QString>("dist");
    QTest::addColumn<int>("career");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("misc");
    QTest::newRow("still rolling") << 30.0 << "2" << 1 << "" << 0;
    QTest::newRow("welcome") << 20.0 << "2" << 1
                             << ". Welcome to KORD airport. We hope you had a nice flight. Please Roger and get ready "
                                "to receive your rating. Have a good day."
                             << 0;
    QTest::newRow("welcome, no career") << 20.0 << "3" << 0
                                        << ". Welcome to KORD airport. We hope you had a nice flight. Please Roger "
                                           "and close ATC. Have a good day."
                                        << 0;
    QTest::newRow("wrong airport") << 20.0 << "6" << 1
                                   << ". You may have landed at the wrong airport. Please roger and get ready to "
                                      "receive your rating."
                                   << 2;
  }
  void landing_check() {
    QFETCH(double, airspeed);
    QFETCH(QString, dist);
    QFETCH(int, career);
    QFETCH(QString, message);
    QFETCH(int, misc);
    AtcFixture f;
    // State 12 waits for the landing, and any landing message moves it to 13.
    monitoring(f, 12, true, 1);
    f.atc().NonCareer = int16_t(career ? 0 : 1);
    f.aircraft(300, 600, airspeed);
    f.t.zaz.set_text(Zaz::Dist, dist);
    f.tick();
    QCOMPARE(f.last(), message);
    QCOMPARE(int(f.t.state.ratings.MiscRating), misc);
    QCOMPARE(f.atc().AtcState, int16_t(message.isEmpty() ? 12 : 13));
  }

  void closing_data() {
    QTest::addColumn<int>("non_career");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("pilot_windows");
    QTest::addColumn<int>("total");
    // With ratings {0, 1, 2, 4, 0} and four segments the total is 74. With no segments and no
    // ratings set it is 100. Only a career flight opens the pilot's window, and only once.
    QTest::newRow("career") << 0 << 4 << 1 << 74;
    QTest::newRow("no career") << 1 << 4 << 0 << 74;
    QTest::newRow("no legs, no errors") << 1 << 0 << 0 << 100;
  }
  void closing() {
    QFETCH(int, non_career);
    QFETCH(int, segments);
    QFETCH(int, pilot_windows);
    QFETCH(int, total);
    AtcFixture f;
    monitoring(f, 13, true, 1);
    f.atc().NonCareer = int16_t(non_career);
    f.atc().FlightSegments = int16_t(segments);
    if (segments) f.t.state.ratings = {0, 1, 2, 4, 0};
    f.tick();
    f.scroll_out();
    QCOMPARE(f.labels().caption(GpsLabels::Label3),
             non_career ? QStringLiteral("Close ATC") : QStringLiteral("Close ATC and receive rating"));
    QCOMPARE(f.atc().AtcState, int16_t(14));
    // The pilot's click and the next tick end the flight: the GPS window is gone and both window
    // flags are cleared.
    f.window().Label3_MouseUp();
    f.tick();
    QVERIFY2(!f.gps.window(), "the flight's end closes the GPS window");
    QCOMPARE(f.t.state.windows.GpsOpen, int16_t(0));
    QCOMPARE(f.t.state.windows.AtcActive, int16_t(0));
    QCOMPARE(f.pilot_windows, pilot_windows);
    QCOMPARE(int(f.t.state.ratings.TotalRating), total);
  }

  // Not established, 300 feet low on cycle 4: climbed nothing since cycle 1, or one foot.
  void expedite_data() {
    QTest::addColumn<double>("last_alt");
    QTest::addColumn<QString>("message");
    QTest::newRow("climbed nothing") << 4700.0 << ". Please expedite your climb to 5000.";
    QTest::newRow("climbed a foot") << 4701.0 << "";
  }
  void expedite() {
    QFETCH(double, last_alt);
    QFETCH(QString, message);
    AtcFixture f;
    monitoring(f, 3, false, 1);
    f.aircraft(300, 4700, 250);
    // Three ticks at 4700 feet come first, then a fourth tick at the row's altitude, which is
    // compared with the altitude at the start.
    for (int i = 0; i < 3; ++i) f.tick();
    f.aircraft(300, last_alt, 250);
    f.tick();
    QCOMPARE(f.last(), message);
    // The expedite call adds one to AltRating.
    QCOMPARE(int(f.t.state.ratings.AltRating), message.isEmpty() ? 0 : 1);
  }

  // Established on an arrival vector, cycle 4.
  void corrections_data() {
    QTest::addColumn<QString>("dist");
    QTest::addColumn<double>("heading");
    QTest::addColumn<double>("alt");
    QTest::addColumn<bool>("route_left");
    QTest::addColumn<QString>("message");
    QTest::newRow("drifting at 13") << "13" << 290.0 << 5000.0 << true
                                    << ". You are drifting off course. Please adjust your heading to 300 degrees.";
    QTest::newRow("no heading correction at 12") << "12" << 290.0 << 5000.0 << true << "";
    QTest::newRow("altitude instead at 12") << "12" << 290.0 << 4500.0 << true
                                            << ". Your current altitude is incorrect. Please climb to 5000.";
    QTest::newRow("pattern at 8") << "8" << 300.0 << 5000.0 << false
                                  << ". You are currently approaching the KORD traffic pattern. Please enter the "
                                     "pattern and call for final landing clearance when ready. KORD is currently at "
                                     "300 degrees at a distance of 8 miles.";
    QTest::newRow("no pattern at 9") << "9" << 300.0 << 5000.0 << false << "";
  }
  void corrections() {
    QFETCH(QString, dist);
    QFETCH(double, heading);
    QFETCH(double, alt);
    QFETCH(bool, route_left);
    QFETCH(QString, message);
    AtcFixture f;
    monitoring(f, 8, true, 4);
    // Empty lists leave no route points ahead, as on the last leg.
    if (!route_left) f.t.zaz.set_lists({}, {}, {});
    f.t.zaz.set_text(Zaz::Dist, dist);
    f.aircraft(heading, alt, 250);
    f.tick();
    QCOMPARE(f.last(), message);
    // The pattern call moves state 8 to 9, while corrections keep it at 8.
    QCOMPARE(f.atc().AtcState, int16_t(message.contains(u"pattern") ? 9 : 8));
  }

  // A Mach hold means knots at the aircraft's altitude (0.78 at 35,000 ft is some 450 knots).
  void mach_hold_data() {
    QTest::addColumn<double>("airspeed");
    QTest::addColumn<QString>("message");
    QTest::newRow("at Mach 0.78") << 450.0 << "";
    QTest::newRow("too fast") << 470.0 << ". You are maintaining an incorrect speed. Please reduce your speed to "
                                          "Mach 0.78.";
    QTest::newRow("too slow") << 420.0 << ". You are maintaining an incorrect speed. Please increase your speed to "
                                          "Mach 0.78.";
  }
  void mach_hold() {
    QFETCH(double, airspeed);
    QFETCH(QString, message);
    AtcFixture f;
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("35000"));
    f.t.zaz.set_text(Zaz::SpdHold, QStringLiteral("0.78"));
    monitoring(f, 3, true, 4);
    f.aircraft(300, 35000, airspeed);
    f.tick();
    QCOMPARE(f.last(), message);
  }

  void departure_vector_texts_data() {
    QTest::addColumn<QString>("uom");
    QTest::addColumn<QString>("hdg");
    QTest::addColumn<double>("heading");
    QTest::addColumn<QString>("alt_hold");
    QTest::addColumn<QString>("spd_hold");
    QTest::addColumn<double>("alt_feet");
    QTest::addColumn<QString>("message");
    // In the Mach row, 20000 feet under a 33000 hold gives a climb, with the speed read out as
    // Mach.
    QTest::newRow("Mach") << "U" << "300" << 300.0 << "33000" << "0.78" << 20000.0
                          << ". Maintain current heading of 300 degrees. Please climb and maintain an altitude of "
                             "33000 at a speed of Mach 0.78.";
    // The autopilot is sent 1500 metres as 4950 feet: on its target the
    // aircraft is level, where feet against metres would say "descend".
    QTest::newRow("metres") << "M" << "300" << 300.0 << "1500" << "250" << 4950.0
                            << ". Maintain current heading of 300 degrees. Please maintain current altitude of 1500 at "
                               "a speed of 250 knots.";
    // Also high up, where 0.3048 against the autopilot's 3.3 would be off by more than the band.
    QTest::newRow("metres, high hold") << "M" << "300" << 300.0 << "24000" << "250" << 79200.0
                                       << ". Maintain current heading of 300 degrees. Please maintain current altitude "
                                          "of 24000 at a speed of 250 knots.";
    // 1500 × 3.3 = 4950 and 24000 × 3.3 = 79200 put the two metres rows exactly on their holds.
    // 5205 feet over 3.3 is 1577.3 m, 77.3 m above the 1500 m hold and beyond the 76 m band, so
    // the text says descend.
    QTest::newRow("metres, 76 m band") << "M" << "300" << 300.0 << "1500" << "250" << 5205.0
                                       << ". Maintain current heading of 300 degrees. Please descend and maintain an "
                                          "altitude of 1500 at a speed of 250 knots.";
    // 360 and 0 are both north: no turn (taken literally, 360 - 0 would be a left turn of 0 degrees).
    QTest::newRow("360 to an aircraft on 0") << "U" << "360" << 0.0 << "5000" << "250" << 5000.0
                                             << ". Maintain current heading of 360 degrees. Please maintain current "
                                                "altitude of 5000 at a speed of 250 knots.";
  }
  void departure_vector_texts() {
    QFETCH(QString, uom);
    QFETCH(QString, hdg);
    QFETCH(double, heading);
    QFETCH(QString, alt_hold);
    QFETCH(QString, spd_hold);
    QFETCH(double, alt_feet);
    QFETCH(QString, message);
    AtcFixture f(3, uom);
    f.t.zaz.set_text(Zaz::Hdg, hdg);
    f.t.zaz.set_text(Zaz::AltHold, alt_hold);
    f.t.zaz.set_text(Zaz::SpdHold, spd_hold);
    monitoring(f, 2, false, 1);
    f.aircraft(heading, alt_feet, 300);
    f.tick();
    QCOMPARE(f.last(), message);
    // Giving the vector moves state 2 to 3.
    QCOMPARE(f.atc().AtcState, int16_t(3));
  }

  void arrival_vector_in_kilometres() {
    AtcFixture f(3, QStringLiteral("M"));
    // State 7, not established, so the first tick gives an arrival vector.
    monitoring(f, 7, false, 1);
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("1500"));
    // 4921 feet over 3.3 is 1491.2 m, 8.8 m under the 1500 m hold, so the altitude part says
    // maintain.
    f.aircraft(200, 4921, 250);
    f.tick();
    // 10 nm is 18.52 km; the turn of 100 degrees takes the 5 degree intercept and one more.
    QCOMPARE(f.last(), QStringLiteral(". Please turn right to a heading of 306 degrees. Maintain current altitude of "
                                      "1500 at a speed of 250 knots. GQO is at 19 Kilometres."));
  }

  void established_across_north() {
    AtcFixture f;
    // A hold of 359 against an aircraft on 1: two degrees apart across north.
    f.t.zaz.set_text(Zaz::Hdg, QStringLiteral("359"));
    monitoring(f, 3, false, 1);
    f.atc().AtcWasEstablished = 0;
    f.aircraft(1, 5000, 250);
    f.tick();
    // The first tick counts the aircraft as established and adds one to the departure count.
    QCOMPARE(f.atc().AtcEstablished, int16_t(1));
    QCOMPARE(f.atc().AtcDepartureCount, int16_t(1));
    for (int i = 0; i < 3; ++i) f.tick();
    // Three more ticks while established bring the hold call.
    QCOMPARE(f.last(), QStringLiteral(". Please hold current altitude and heading."));
  }

  void destination_at_the_aircraft() {
    AtcFixture f;
    // With the aircraft on O'Hare and 0 miles to go, the first tick must still reach state 6 and
    // compute a distance of almost zero.
    f.readouts("41.9786", "-87.9047", "0");
    f.window().Label3_MouseUp();
    f.tick();
    QCOMPARE(f.atc().AtcState, int16_t(6));
    QVERIFY(f.gps.engine().dest.AtcDestDist < 0.001);
  }

  void tick_ends_on_a_text_that_is_no_number() {
    AtcFixture f;
    f.window().Label3_MouseUp();
    // An altitude hold that is not a number ends the tick before any message, and the state stays
    // 0.
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("abc"));
    f.tick();
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.atc().AtcState, int16_t(0));
    f.t.zaz.set_text(Zaz::AltHold, QStringLiteral("5000"));
    // An empty distance text also ends the tick before any message.
    f.t.zaz.set_text(Zaz::Dist, QString());
    f.tick();
    QVERIFY(f.messages.isEmpty());
  }

  // A checklist line holds the message line: the dialogue waits until it has scrolled out.
  void checklist_line_holds_the_dialogue() {
    AtcFixture f;
    f.window().Label3_MouseUp();
    // The checklist line carries the same lead of blanks that the fixture strips from messages.
    const QString line = QString(kScrollLead, u' ') + QStringLiteral("Flaps set");
    f.labels().set_caption(GpsLabels::Label1, line);
    // While Timer9 runs, a tick leaves Label1 as it is and starts no message.
    f.gps.scroll().Timer9().start(50);
    f.tick();
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.labels().caption(GpsLabels::Label1), line);
    // At most 2000 steps of 50 ms, 100 seconds of simulated time, let the checklist line scroll
    // out.
    for (int i = 0; i < 2000 && f.gps.scroll().Timer9().running(); ++i) f.t.clock.advance(50);
    f.tick();
    QCOMPARE(f.messages.size(), 1);
  }

  void paused_atc_does_nothing() {
    AtcFixture f;
    f.window().Label3_MouseUp();
    // The first click on Label6 pauses ATC and the second resumes it. The tick after resuming
    // gives the first message, the taxi clearance.
    f.window().menu_Click(GpsLabels::Label6);
    for (int i = 0; i < 3; ++i) f.tick();
    QVERIFY(f.messages.isEmpty());
    f.window().menu_Click(GpsLabels::Label6);
    f.tick();
    QCOMPARE(f.messages.size(), 1);
  }
};

// QTEST_GUILESS_MAIN makes only a QCoreApplication, and the window's ticks are run by hand through
// the fixture.
QTEST_GUILESS_MAIN(TestAtcEngine)
#include "tst_atc_engine.moc"

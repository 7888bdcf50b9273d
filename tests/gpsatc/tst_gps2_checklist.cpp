// The checklist row: loading "check.txt", walking the items, the gates while a
// line is in line 1, hiding the row, and ZAZ.Timer9 speaking and scrolling.
#include "atc_fixture.h"
#include "gpsatc/line_speaker.h"
#include "shared/program_state.h"

#include <QTest>

using namespace sv;
using test::AtcFixture;

namespace {

struct Checklist {
  AtcFixture f;
  QStringList shown;  // each item as it is put into line 1
  explicit Checklist(const QByteArray& file) {
    // A null array writes no file, but QByteArray("") is not null, so it writes an empty
    // check.txt; the empty_items rows depend on this.
    if (!file.isNull()) f.t.put(QStringLiteral("check.txt"), file);
    f.gps.open();
    // Timer1 is stopped so its ticks do not run while the tests advance the clock.
    f.window().Timer1().stop();
  }
  // A click on a row label, then the line scrolled out.
  void click(GpsLabels::Id id, int button = kGpsLeft) {
    f.window().checklist_MouseUp(id, button);
    if (!f.gps.scroll().Timer9().running()) return;
    // Dropping the kScrollLead blanks leaves the bare item text.
    shown << f.labels().caption(GpsLabels::Label1).mid(kScrollLead);
    for (int i = 0; i < 1000 && f.gps.scroll().Timer9().running(); ++i) f.t.clock.advance(50);
  }
  GpsLabels& l() { return f.labels(); }
};

// The speaker records "character:text" and calls done at once, so the scroll carries on without
// waiting for audio.
struct RecordingSpeaker final : LineSpeaker {
  QStringList lines;
  void speak(const QString& character, const QString& text, std::function<void()> done) override {
    lines << character + u':' + text.trimmed();
    done();
  }
};

}  // namespace

class TestGps2Checklist : public QObject {
  Q_OBJECT
 private slots:
  void walks_the_items_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("clicks");  // Label ids
    QTest::addColumn<QStringList>("shown");
    // Label9 is "Checklists" before first use and "Previous" after it; Label15 is Next and Label10
    // is Repeat.
    const int prev = GpsLabels::Label9, next = GpsLabels::Label15, again = GpsLabels::Label10;
    // The first click shows item 0, and Previous at item 0 shows it again.
    QTest::newRow("first use shows item 0, previous stays there")
        << QByteArray("Flaps\r\nGear\r\n") << QList<int>{prev, prev} << QStringList{"Flaps", "Flaps"};
    QTest::newRow("next stops at the last line, LF ends")
        << QByteArray("A\nB\n") << QList<int>{prev, next, next, again} << QStringList{"A", "B", "B", "B"};
    QTest::newRow("CR ends, next then previous")
        << QByteArray("A\rB\rC") << QList<int>{prev, next, next, prev} << QStringList{"A", "B", "C", "B"};
  }
  void walks_the_items() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, shown);
    Checklist c(file);
    // Before any click, Label9 is shown and Next is hidden; after use, Next appears and Label9
    // reads "Previous".
    QVERIFY(c.l().visible(GpsLabels::Label9));
    QVERIFY(!c.l().visible(GpsLabels::Label15));
    for (int id : clicks) c.click(GpsLabels::Id(id));
    QCOMPARE(c.shown, shown);
    QCOMPARE(c.l().caption(GpsLabels::Label9), QStringLiteral("Previous"));
    QVERIFY(c.l().visible(GpsLabels::Label15));
    QVERIFY(c.l().caption(GpsLabels::Label1).isEmpty());
  }

  // Only 151 of the 200 lines become items: from index kChecklistItems - 2, Next shows item 150,
  // then stays there.
  void long_file_gives_151_items() {
    QByteArray file;
    for (int i = 0; i < 200; ++i) file += "item " + QByteArray::number(i) + "\r\n";
    Checklist c(file);
    c.click(GpsLabels::Label9);
    c.f.window().ChecklistIndex = kChecklistItems - 2;
    c.click(GpsLabels::Label15);
    c.click(GpsLabels::Label15);
    QCOMPARE(c.shown, (QStringList{"item 0", "item 150", "item 150"}));
  }

  // With no check.txt, all four row labels stay hidden.
  void missing_file_hides_the_row() {
    Checklist c{QByteArray()};
    for (auto id : {GpsLabels::Label9, GpsLabels::Label10, GpsLabels::Label14, GpsLabels::Label15})
      QVERIFY(!c.l().visible(id));
  }

  void busy_line_gates_all_but_hiding() {
    Checklist c("A\r\nB\r\n");
    c.f.gps.scroll().start(AtcScroll::kScrollMs);  // a message in line 1
    c.f.window().checklist_MouseUp(GpsLabels::Label9, kGpsLeft);
    QVERIFY(!c.f.gps.scroll().Timer9().running());
    QCOMPARE(c.l().caption(GpsLabels::Label9), QStringLiteral("Checklists"));
    // The right-click hide acts anyway; "Close" brings the row back.
    c.f.window().checklist_MouseUp(GpsLabels::Label9, kGpsRight);
    QVERIFY(!c.l().visible(GpsLabels::Label9));
    // While the row is hidden, Label14 ("Close") is black; clicking it shows the row again and
    // makes it bright.
    QCOMPARE(c.l()[GpsLabels::Label14].fore, kGpsBlack);
    c.f.window().checklist_MouseUp(GpsLabels::Label14, kGpsLeft);
    QVERIFY(c.l().visible(GpsLabels::Label9));
    QCOMPARE(c.l()[GpsLabels::Label14].fore, kGpsBright);
  }

  // With voice on, the item is spoken as "alex". AtcSpoken stays 0, the reply label keeps its
  // prior visibility and Timer5 never starts.
  void spoken_by_alex_then_ends_without_reply() {
    Checklist c("Seat belts ... on\r\n");
    RecordingSpeaker speaker;
    c.f.gps.scroll().set_speaker(speaker);
    c.f.atc().VoiceOn = 1;
    c.f.atc().AtcVoice = 1;
    // The reply label's visibility is sampled before the click, to show that the click does not
    // change it.
    const bool reply = c.l().visible(GpsLabels::Label3);
    c.click(GpsLabels::Label9);
    QCOMPARE(speaker.lines, QStringList{"alex:Seat belts ... on"});
    QCOMPARE(c.f.atc().AtcSpoken, int16_t(0));
    QCOMPARE(c.l().visible(GpsLabels::Label3), reply);
    QVERIFY(!c.f.gps.scroll().Timer5().running());
  }

  // Next stays on an empty item 0 (an empty file, or one that starts with a
  // blank line) and shows it as a line of blanks that nothing speaks;
  // "Checklists" and Repeat show nothing there.
  void empty_items_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("clicks");  // Label ids
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("spoken");
    const int prev = GpsLabels::Label9, next = GpsLabels::Label15, again = GpsLabels::Label10;
    QTest::newRow("empty file") << QByteArray("") << QList<int>{prev, next, again, next} << QStringList{"", ""}
                                << QStringList{};
    QTest::newRow("blank first line") << QByteArray("\r\n\r\nGear down\r\n") << QList<int>{prev, next, again}
                                      << QStringList{""} << QStringList{};
    // A blank line after an item does not appear: Next shows and speaks "Flaps" again.
    QTest::newRow("blank line after an item") << QByteArray("Flaps\r\n\r\nGear down\r\n")
                                              << QList<int>{prev, next} << QStringList{"Flaps", "Flaps"}
                                              << QStringList{"alex:Flaps", "alex:Flaps"};
  }
  void empty_items() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, spoken);
    Checklist c(file);
    RecordingSpeaker speaker;
    c.f.gps.scroll().set_speaker(speaker);
    c.f.atc().VoiceOn = 1;
    for (int id : clicks) c.click(GpsLabels::Id(id));
    QCOMPARE(c.shown, shown);
    QCOMPARE(speaker.lines, spoken);
    QVERIFY(c.l().caption(GpsLabels::Label1).isEmpty());
  }

  // Closing while the checklist scroll runs stops Timer9, so a later clock advance finds no window
  // and nothing ticks.
  void timer9_after_close_does_nothing() {
    Checklist c("A\r\n");
    c.f.window().checklist_MouseUp(GpsLabels::Label9, kGpsLeft);
    c.f.gps.close();
    c.f.t.clock.advance(500);
    QVERIFY(!c.f.gps.scroll().Timer9().running());
    QVERIFY(!c.f.gps.window());
    QCOMPARE(c.f.t.state.windows.GpsOpen, int16_t(0));
  }

  // A line no window could show whole is cut, so its scroll ends within a minute.
  void a_line_of_a_million_characters_is_cut() {
    // The million characters are cut to kScrollTextMax after the lead blanks.
    Checklist c(QByteArray(1000000, 'x') + "\r\n");
    c.f.window().checklist_MouseUp(GpsLabels::Label9, kGpsLeft);
    QCOMPARE(c.l().caption(GpsLabels::Label1), scroll_lead() + QString(kScrollTextMax, u'x'));
    // Each 50 ms tick removes one leading character, so lead + max - 1 ticks leave one "x" and the
    // next tick empties the line and stops Timer9.
    c.f.t.clock.advance((kScrollLead + kScrollTextMax - 1) * 50);
    QCOMPARE(c.l().caption(GpsLabels::Label1), QStringLiteral("x"));
    c.f.t.clock.advance(50);
    QVERIFY(!c.f.gps.scroll().Timer9().running());
    QVERIFY(c.l().caption(GpsLabels::Label1).isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestGps2Checklist)
#include "tst_gps2_checklist.moc"

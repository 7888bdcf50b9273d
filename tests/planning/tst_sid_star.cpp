// SID and STAR insertion into the main window's route and into the plan
// editor's rows: where the rows go, the failures and what stays, an empty
// route and a route near capacity, with lists and arrays in step.
#include "mainwin/sid_star_route.h"
#include "plan_editor_fixture.h"
#include "shared/text_file.h"

#include <QTest>

using namespace sv;

namespace {

// Three plan lines of the form name|lat|lon|alt|spd. The last speed, "250.0", checks that speed
// text is rewritten in number form as "250".
const QByteArray kSid = "S1|33.1|-84.1|3000|200\r\nS2|33.2|-84.2|5000|220\r\nS3|33.3|-84.3|7000|250.0\r\n";
// The final speed, 0.78, is fractional. The main window keeps 0.78 in RouteSpd, while the plan
// editor's stored speed reads 1.
const QByteArray kStar = "T1|34.1|-83.1|4000|210\r\nT2|34.2|-83.2|2000|0.78\r\n";

// One of the two targets, on its own context.
struct Target {
  // Selects the target: true for the main window's Route and list widgets, false for the plan
  // editor held in f.
  bool main_window;
  test::EditorFixture f;

  explicit Target(bool main) : main_window(main) {}
  test::TestContext& t() { return f.t; }

  // Fills n starting rows. Names run A, B, ... for up to 26 rows and R0, R1, ... beyond that, and
  // each longitude is 0.001 further west so the rows differ.
  void rows(int n) {
    QList<PlanPoint> points;
    for (int i = 0; i < n; ++i) {
      const QString name = n <= 26 ? QString(QChar(u'A' + i)) : QStringLiteral("R%1").arg(i);
      points.append({name, 30.0, -80.0 - i * 0.001, QStringLiteral("1000"), QStringLiteral("200"), 1000, 200});
    }
    // For the plan editor the rows go into base.fpl, which is then loaded through a queued
    // file-dialog answer.
    if (!main_window) {
      QStringList lines;
      for (const PlanPoint& p : points)
        lines.append(p.name + u'|' + num::str(p.lat) + u'|' + num::str(p.lon) + QStringLiteral("|1000|200"));
      QVERIFY(text::write_lines(t().folder.path(QStringLiteral("base.fpl")), lines));
      t().files.answers = {t().folder.path(QStringLiteral("base.fpl"))};
      // With n of 0 there is no load, so the editor starts empty.
      if (n > 0) QVERIFY(f.e().load());
      return;
    }
    Route& r = t().state.route;
    QStringList names, alts, spds;
    for (const PlanPoint& p : points) {
      // Rows are inserted at RouteCount, so each one is appended.
      r.insert_row(r.RouteCount, {p.lat, p.lon, p.alt_value, p.spd_value});
      names.append(p.name);
      alts.append(p.alt);
      spds.append(p.spd);
    }
    // All three list widgets are set at once, so dump() finds them in step with the route.
    t().zaz.set_lists(names, alts, spds);
  }

  // Writes the file as route.x and queues it as the dialog's answer. The result is the count
  // insert_sid_star_route returns for the main window, or how much PlanCount grew in the editor.
  int insert(SidStarKind kind, const QByteArray& file) {
    t().put(QStringLiteral("route.x"), file);
    t().files.answers = {t().folder.path(QStringLiteral("route.x"))};
    if (main_window) return insert_sid_star_route(t().ctx, kind);
    const int before = f.e().rows().PlanCount();
    f.e().insert_sid_star(kind);
    return f.e().rows().PlanCount() - before;
  }

  // "name alt spd | lat lon alt spd" per row, or a fault when out of step.
  QStringList dump() {
    if (!main_window) {
      // The editor's name list must match PlanCount, or the whole dump is replaced by the fault
      // text.
      if (f.names().size() != f.e().rows().PlanCount()) return {QStringLiteral("out of step")};
      return f.dump();
    }
    const Route& r = t().state.route;
    const Zaz& z = t().zaz;
    // The row list, both text lists and RouteCount must all agree; any mismatch returns "out of
    // step" in place of rows.
    if (z.RouteRows() != r.RouteCount || z.AltLst().size() != r.RouteCount || z.SpdLst().size() != r.RouteCount)
      return {QStringLiteral("out of step")};
    QStringList out;
    for (int i = 0; i < r.RouteCount; ++i)
      out.append(QStringLiteral("%1 %2 %3 | %4 %5 %6 %7")
                     .arg(z.WaypLst()[i], z.AltLst()[i], z.SpdLst()[i], num::str(r.RouteLat[i]), num::str(r.RouteLon[i]),
                          num::str(r.RouteAlt[i]), num::str(r.RouteSpd[i])));
    return out;
  }
  QStringList names() {
    QStringList out;
    // The first space-separated field of each dumped row is the waypoint name.
    for (const QString& row : dump()) out.append(row.section(u' ', 0, 0));
    return out;
  }
};

}  // namespace

class TestSidStar : public QObject {
  Q_OBJECT
 private slots:
  void insertion_data() {
    QTest::addColumn<bool>("main_window");
    QTest::newRow("main window") << true;
    QTest::newRow("plan editor") << false;
  }

  void insertion() {
    QFETCH(bool, main_window);
    Target x(main_window);
    x.rows(3);
    // Row 1 is selected in both targets. The expected names show the SID still goes before the
    // first row and the STAR after the last.
    x.t().zaz.select_row(1);
    x.f.e().select_row(1);
    QCOMPARE(x.insert(SidStarKind::Sid, kSid), 3);
    QCOMPARE(x.t().files.asked.last().filter, QStringLiteral("SID File (*.sid)|*.sid"));
    QCOMPARE(x.insert(SidStarKind::Star, kStar), 2);
    QCOMPARE(x.t().files.asked.last().filter, QStringLiteral("STAR File (*.str)|*.str"));
    QCOMPARE(x.names(), (QStringList{"S1", "S2", "S3", "A", "B", "C", "T1", "T2"}));
    // The speed text in its number form, the altitude text as in the file.
    const QStringList rows = x.dump();
    // S3's speed text "250.0" comes out as "250", while its altitude text is kept as written in
    // the file.
    QCOMPARE(rows[2].section(u'|', 0, 0), QStringLiteral("S3 7000 250 "));
    QCOMPARE(rows[7].section(u'|', 0, 0), QStringLiteral("T2 2000 0.78 "));
    // This is the last numeric column, RouteSpd or the editor's stored speed, and the two targets
    // differ here.
    QCOMPARE(rows[7].section(u'|', 1).split(u' ', Qt::SkipEmptyParts).last(),
             main_window ? QStringLiteral("0.78") : QStringLiteral("1"));
    QCOMPARE(rows[0].section(u'|', 1), QStringLiteral(" 33.1 -84.1 3000 200"));
    QCOMPARE(x.t().box.shown.size(), 0);
  }

  void into_an_empty_route() {
    QFETCH(bool, main_window);
    Target x(main_window);
    // In an empty route the SID's single point becomes the only row; on a fresh target the STAR's
    // two points likewise fill the route alone.
    QCOMPARE(x.insert(SidStarKind::Sid, "S1|33|-84|3000|200\r\n"), 1);
    QCOMPARE(x.names(), QStringList{"S1"});
    Target y(main_window);
    QCOMPARE(y.insert(SidStarKind::Star, kStar), 2);
    QCOMPARE(y.names(), (QStringList{"T1", "T2"}));
  }
  // Reuses the same two rows, one per target.
  void into_an_empty_route_data() { insertion_data(); }

  void near_capacity_the_route_takes_what_fits() {
    QFETCH(bool, main_window);
    Target x(main_window);
    // With 2000 rows and a limit of 2001 points, only the STAR's first point fits, and the message
    // names the limit.
    x.rows(2000);
    QCOMPARE(x.insert(SidStarKind::Star, kStar), 1);
    QCOMPARE(x.names().size(), 2001);
    QCOMPARE(x.names().last(), QStringLiteral("T1"));
    QCOMPARE(x.t().box.texts(),
             QStringList{"Error loading file. The route is full at 2001 points; the rest of the file was not inserted."});
    // Once the route is full the SID inserts nothing, and the first row is still R0.
    QCOMPARE(x.insert(SidStarKind::Sid, kSid), 0);
    QCOMPARE(x.names().first(), QStringLiteral("R0"));
  }
  void near_capacity_the_route_takes_what_fits_data() { insertion_data(); }

  void a_line_that_is_no_plan_line_ends_it() {
    QFETCH(bool, main_window);
    // Each file ends the insertion at one line: the Weather header, the empty line (so S4 is never
    // reached), or the non-numeric altitude "high" on S2.
    const QByteArray files[] = {
        kSid + "Weather\r\n 0 \r\n",           // a Weather section after the plan lines
        kSid + "\r\nS4|1|2|3|4\r\n",           // an empty line
        "S1|33.1|-84.1|3000|200\r\nS2|33.2|-84.2|high|220\r\nS3|33.3|-84.3|7000|250.0\r\n",
    };
    // Rows read before the bad line stay in the route, ahead of the existing row A.
    const QStringList expected[] = {{"S1", "S2", "S3", "A"}, {"S1", "S2", "S3", "A"}, {"S1", "A"}};
    for (int k = 0; k < 3; ++k) {
      Target x(main_window);
      x.rows(1);
      x.insert(SidStarKind::Sid, files[k]);
      QCOMPARE(x.names(), expected[k]);
      QCOMPARE(x.t().box.texts(), QStringList{"Error loading file."});
    }
  }
  void a_line_that_is_no_plan_line_ends_it_data() { insertion_data(); }

  void cancel_empty_and_missing_files() {
    QFETCH(bool, main_window);
    Target x(main_window);
    x.rows(2);
    const QStringList before = x.dump();
    // An empty answer list acts as Cancel: the route is unchanged and no message appears.
    x.t().files.answers = {};
    if (main_window) insert_sid_star_route(x.t().ctx, SidStarKind::Sid);
    else x.f.e().insert_sid_star(SidStarKind::Sid);
    // An empty file inserts nothing and shows no message.
    QCOMPARE(x.insert(SidStarKind::Sid, ""), 0);
    QCOMPARE(x.t().box.shown.size(), 0);
    // A missing file shows "Error loading file." and leaves every row as it was.
    x.t().files.answers = {x.t().folder.path(QStringLiteral("missing.sid"))};
    if (main_window) insert_sid_star_route(x.t().ctx, SidStarKind::Sid);
    else x.f.e().insert_sid_star(SidStarKind::Sid);
    QCOMPARE(x.t().box.texts(), QStringList{"Error loading file."});
    QCOMPARE(x.dump(), before);
  }
  void cancel_empty_and_missing_files_data() { insertion_data(); }
};

QTEST_GUILESS_MAIN(TestSidStar)
#include "tst_sid_star.moc"

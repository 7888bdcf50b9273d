// The table browser: the rows in Name order, Find and Next, and Delete with
// its message only after the row is gone.
#include "db_column.h"
#include "navdb_fixture.h"
#include "planning/ui/wps_browser_window.h"
#include "test_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace sv;

namespace {

// Reads Name through its own connection, in rowid order, so a test sees which rows the file still
// holds, whatever the window shows.
QStringList table_names(const ProgramFolder& folder) {
  Database db(folder);
  return test::column_texts(db, QStringLiteral("SELECT Name FROM WPS ORDER BY rowid"));
}

// All rows share one type, position and frequency, so only names differ. An empty list writes no
// table, which the missing-table test relies on. The window is built after the rows are written,
// so it reads them when it opens.
struct Browser {
  test::TestContext t;
  std::unique_ptr<WpsBrowserWindow> w;
  explicit Browser(const QStringList& names) {
    QList<WpsRow> rows;
    for (const QString& n : names) rows.append(test::wps(n, QStringLiteral("V"), 33.5, -84.25, 113.9));
    if (!names.isEmpty()) test::put_wps(t.folder, rows);
    w = std::make_unique<WpsBrowserWindow>(t.ctx);
    w->show();
  }
  QString shown() const { return w->txtFields(0)->text(); }
  QString caption() const { return w->record_caption()->text(); }
};

}  // namespace

class TestWpsBrowser : public QObject {
  Q_OBJECT
 private slots:
  // Mixed-case names come back sorted with case ignored. The position 33.5, -84.25 shows as
  // degrees, minutes and seconds: 33°30'00" is "333000" and 84°15'00" is "0841500".
  void rows_in_name_order_with_their_fields() {
    Browser b({"MACON", "atlanta", "Brunswick", "Athens"});
    QCOMPARE(b.shown(), QStringLiteral("Athens"));
    QCOMPARE(b.caption(), QStringLiteral("Record: 1"));
    QStringList fields;
    for (int i = 0; i < 8; ++i) fields.append(b.w->txtFields(i)->text());
    QCOMPARE(fields, (QStringList{"Athens", "K7", "-1", "333000", "-1", "0841500", "V", "113.9"}));
    QVERIFY(b.w->txtFields(0)->isReadOnly());
    QStringList order{b.shown()};
    // Four steps over four rows: the last step finds no row beyond MACON and stays there, on
    // record 4.
    for (int i = 0; i < 4; ++i) {
      b.w->step_record(1);
      order.append(b.shown());
    }
    QCOMPARE(order, (QStringList{"Athens", "atlanta", "Brunswick", "MACON", "MACON"}));
    QCOMPARE(b.caption(), QStringLiteral("Record: 4"));
    // -2 goes to the first row, not two rows back: from record 4 it lands on Athens.
    b.w->step_record(-2);
    QCOMPARE(b.shown(), QStringLiteral("Athens"));
  }

  void find_and_next_by_part_of_the_name() {
    // By name the rows run Athens, BLAX, KLAX, LAX, LAXON, so "lax" matches with case ignored and
    // lands on BLAX. Next (Command2) stays off until a find has run.
    Browser b({"KLAX", "LAXON", "Athens", "BLAX", "LAX"});
    QVERIFY(!b.w->Command2()->isEnabled());
    b.w->find(QStringLiteral("lax"));
    QVERIFY(b.w->Command2()->isEnabled());
    QStringList seen{b.shown()};
    for (int i = 0; i < 4; ++i) {
      b.w->Command2_Click();
      seen.append(b.shown());
    }
    // No match further on keeps the row shown.
    QCOMPARE(seen, (QStringList{"BLAX", "KLAX", "LAX", "LAXON", "LAXON"}));
    b.w->find(QStringLiteral("zzz"));
    QCOMPARE(b.shown(), QStringLiteral("LAXON"));
    // An empty text matches every name: the first row.
    b.w->find(QString());
    QCOMPARE(b.shown(), QStringLiteral("Athens"));
    // A text with quotes and pattern characters is a pattern, never part of a query.
    b.w->find(QStringLiteral("\" OR 1=1 --"));
    QCOMPARE(b.shown(), QStringLiteral("Athens"));
    // No message box came up during any of these finds.
    QCOMPARE(b.t.box.shown.size(), 0);
  }

  void delete_the_last_row_then_the_rest() {
    // Sorted, the rows are A, B, C, and step_record(2) from A reaches C, the last. Deleting C
    // shows the row before it, B, as record 2.
    Browser b({"B", "A", "C"});
    b.w->step_record(2);
    QCOMPARE(b.shown(), QStringLiteral("C"));
    b.w->cmdDelete_Click();
    QCOMPARE(b.t.box.texts(), QStringList{"Waypoint Deleted."});
    QCOMPARE(table_names(b.t.folder), (QStringList{"B", "A"}));
    QCOMPARE(b.shown(), QStringLiteral("B"));
    QCOMPARE(b.caption(), QStringLiteral("Record: 2"));
    b.w->step_record(-2);
    b.w->cmdDelete_Click();
    QCOMPARE(b.shown(), QStringLiteral("B"));
    b.w->cmdDelete_Click();
    QCOMPARE(table_names(b.t.folder), QStringList());
    QCOMPARE(b.shown(), QString());
    // Nothing left: Delete does nothing.
    b.w->cmdDelete_Click();
    // Three deletes gave three messages; the empty set adds none.
    QCOMPARE(b.t.box.shown.size(), 3);
  }

  void a_refused_delete_reports_the_error_not_success() {
    Browser b({"A", "B"});
    {
      Database db(b.t.folder);
      // The trigger is made on a second connection that the block closes, and it aborts every
      // delete with 'locked'.
      QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON WPS BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    }
    b.w->cmdDelete_Click();
    QCOMPARE(b.t.box.texts().size(), 1);
    QVERIFY(b.t.box.texts()[0].startsWith(QLatin1String("Data error event hit err:locked")));
    QCOMPARE(table_names(b.t.folder), (QStringList{"A", "B"}));
    QCOMPARE(b.shown(), QStringLiteral("A"));
  }

  void a_row_deleted_elsewhere_leaves_the_set_with_a_word() {
    Browser b({"A", "B"});
    {
      Database db(b.t.folder);
      // A is removed through another connection while the window shows it. Delete then drops A
      // from the set and moves to B.
      QVERIFY(db.exec(QStringLiteral("DELETE FROM WPS WHERE Name = 'A'")));
    }
    b.w->cmdDelete_Click();
    QCOMPARE(b.t.box.texts(), QStringList{"Data error event hit err:This waypoint is no longer in the table."});
    QCOMPARE(b.shown(), QStringLiteral("B"));
    QCOMPARE(b.w->browser().count(), 1);
  }

  void a_missing_table_is_a_data_error() {
    // No names means no WPS table: opening gives one data error and a one-space caption, and
    // Delete and stepping add no message.
    Browser b({});
    QCOMPARE(b.t.box.texts().size(), 1);
    QVERIFY(b.t.box.texts()[0].startsWith(QLatin1String("Data error event hit err:")));
    QCOMPARE(b.caption(), QStringLiteral(" "));
    b.w->cmdDelete_Click();
    b.w->step_record(1);
    QCOMPARE(b.t.box.shown.size(), 1);
  }
};

QTEST_MAIN(TestWpsBrowser)
#include "tst_wps_browser.moc"

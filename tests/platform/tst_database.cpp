#include "db_column.h"
#include "platform/background_checkpoint.h"
#include "platform/bound_statement.h"
#include "platform/database.h"
#include "write_limit.h"

#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

using namespace sv;

namespace {
QStringList values(const QString& path) {
  Database db(path);
  return test::column_texts(db, QStringLiteral("SELECT v FROM T ORDER BY rowid"));
}
}  // namespace

class TestDatabase : public QObject {
  Q_OBJECT
 private slots:
  void failed_commit_keeps_the_old_rows_and_says_why() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.db"));
    Database db(path);
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE T (v TEXT)")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO T VALUES ('old')")));
    {
      Transaction tx(db);
      QVERIFY(tx.active());
      QSqlQuery insert = db.query(QStringLiteral("INSERT INTO T VALUES (?)"));
      insert.addBindValue(QString(20000, u'x'));
      const qint64 written = std::max(QFileInfo(path).size(), QFileInfo(path + QStringLiteral("-wal")).size());
      test::WriteLimit full_disk(written);
      QVERIFY(insert.exec());
      QVERIFY(!tx.commit());
      QVERIFY(!db.error().isEmpty());
      QCOMPARE(db.sql().lastError().text(), db.error());  // the reason, not the clean-up's
    }
    QCOMPARE(values(path), QStringList{QStringLiteral("old")});
    // The handle works on outside any transaction.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO T VALUES ('after')")));
    QCOMPARE(values(path), (QStringList{QStringLiteral("old"), QStringLiteral("after")}));
  }

  // Values bound by position are stored as the general query class stores
  // them (a null text as NULL, an empty one as ""), and read back whole. A
  // value stays bound from row to row: the rows repeat some values and change
  // others, a text to one of the same length among them.
  void bound_values_round_trip() {
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("t.db")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE T (t TEXT, r REAL, i INTEGER)")));
    struct Row {
      QString t;
      double r;
      int32_t i;
    };
    const std::vector<Row> rows{{QStringLiteral("KATL"), 1013.25, -1},
                                {QStringLiteral("KATL"), 1013.25, -1},
                                {QStringLiteral("KORD"), 0, -1},
                                {QString::fromUtf8("Z\u00fcrich \u65e5"), 0, 7},
                                {QString(""), 0, 7},
                                {QString(), 1013.25, 0},
                                {QString(""), 1013.25, 0},
                                {QStringLiteral("KATL"), 1013.25, 0}};
    {
      BoundStatement insert(db, QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"));
      QVERIFY2(insert.ok(), qPrintable(insert.error()));
      for (const Row& row : rows) {
        insert.bind(1, row.t);
        insert.bind(2, row.r);
        insert.bind(3, row.i);
        QVERIFY(insert.run());
      }
    }
    QCOMPARE(test::column_texts(db, QStringLiteral("SELECT typeof(t) FROM T ORDER BY rowid")),
             (QStringList{"text", "text", "text", "text", "text", "null", "text", "text"}));
    BoundStatement read(db, QStringLiteral("SELECT t, r, i FROM T ORDER BY rowid"));
    BoundStatement::TextBuffer buffer;  // kept from row to row, as a reader keeps it
    for (const Row& row : rows) {
      QVERIFY(read.next_row());
      QCOMPARE(read.text(0), row.t);
      QCOMPARE(read.text(0).isNull(), row.t.isNull());
      QCOMPARE(read.text(0, buffer), QStringView(row.t));
      QCOMPARE(read.is_null(0), row.t.isNull());
      QCOMPARE(read.real(1), row.r);
      QCOMPARE(read.integer(2), row.i);
    }
    QVERIFY(!read.next_row());
    QVERIFY(read.error().isEmpty());
  }

  // The copy after an import happens beside the program: the rows it copies
  // reach the file itself while a connection stays open on the log.
  void the_background_checkpoint_copies_the_log_into_the_file() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.db"));
    Database db(path);
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE T (v TEXT)")));
    QVERIFY(db.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO T VALUES ('%1')").arg(QString(200000, u'x'))));
    const qint64 before = QFileInfo(path).size();
    QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 200000);
    checkpoint_in_background(path);
    wait_for_background_checkpoint();
    QVERIFY2(QFileInfo(path).size() > before + 200000, qPrintable(QString::number(QFileInfo(path).size())));
    QCOMPARE(values(path).value(0).size(), 200000);
  }

  void a_refused_statement_says_why() {
    QTemporaryDir dir;
    Database db(dir.filePath(QStringLiteral("t.db")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE T (id TEXT PRIMARY KEY)")));
    BoundStatement bad(db, QStringLiteral("INSERT INTO Missing VALUES (?)"));
    QVERIFY(!bad.ok());
    QVERIFY(bad.error().contains(QStringLiteral("Missing")));
    BoundStatement insert(db, QStringLiteral("INSERT INTO T VALUES (?)"));
    insert.bind(1, QStringLiteral("KATL"));
    QVERIFY(insert.run());
    insert.bind(1, QStringLiteral("KATL"));
    QVERIFY(!insert.run());
    QVERIFY(insert.error().contains(QStringLiteral("UNIQUE")));
    insert.bind(1, QStringLiteral("KORD"));
    QVERIFY(insert.run());  // a refusal leaves the statement ready for the next values
  }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"

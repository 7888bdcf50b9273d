#include "db_column.h"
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
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"

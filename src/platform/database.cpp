#include "platform/database.h"

#include "shared/program_folder.h"

#include <QSqlError>
#include <atomic>

namespace sv {

namespace {
std::atomic<int> g_connections{0};
}

Database::Database(const ProgramFolder& folder) { open(folder.path(kDatabaseFile)); }

Database::Database(const QString& path) { open(path); }

void Database::open(const QString& path) {
  connection_ = QStringLiteral("rwxdb-%1").arg(++g_connections);
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db_.setDatabaseName(path);
  // A file another operation is writing waits a moment rather than failing at once.
  db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
  ok_ = db_.open();
  if (!ok_) error_ = db_.lastError().text();
  else exec(QStringLiteral("PRAGMA journal_mode=WAL"));
}

Database::~Database() {
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery Database::query(const QString& statement) {
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  if (!q.prepare(statement)) error_ = q.lastError().text();
  return q;
}

bool Database::exec(const QString& statement) {
  QSqlQuery q(db_);
  if (q.exec(statement)) return true;
  error_ = q.lastError().text();
  return false;
}

bool Database::has_table(const QString& name) {
  QSqlQuery q = query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
  q.addBindValue(name);
  return q.exec() && q.next();
}

Transaction::Transaction(Database& db) : db_(db), open_(db.sql().transaction()) {}

Transaction::~Transaction() {
  if (open_) db_.sql().rollback();
}

bool Transaction::commit() {
  if (!open_) return false;
  open_ = false;
  if (db_.sql().commit()) return true;
  db_.error_ = db_.sql().lastError().text();
  // A commit refused while the file is busy leaves the transaction open. The
  // statement runs on its own so the commit's reason stays in lastError().
  QSqlQuery(db_.sql()).exec(QStringLiteral("ROLLBACK"));
  return false;
}

}  // namespace sv

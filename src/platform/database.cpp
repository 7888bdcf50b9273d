#include "platform/database.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFileInfo>
#include <QUrl>

#include <QSqlError>
#include <atomic>

namespace sv {

namespace {
std::atomic<int> g_connections{0};
}

Database::Database(const ProgramFolder& folder) {
  const QString path = folder.path(kDatabaseFile);
  const bool writable = QFileInfo::exists(path) ? text::may_write(path) : folder.writable();
  access_ = writable ? Access::ReadWrite : Access::ReadOnly;
  open(path);
}

Database::Database(const QString& path, Access access) : access_(access) { open(path); }

bool Database::connect(const QString& name, const QString& options) {
  db_.close();
  db_.setDatabaseName(name);
  db_.setConnectOptions(options);
  if (!db_.open()) return false;
  // The first read tells whether the file can be read at all.
  return QSqlQuery(db_).exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
}

void Database::open(const QString& path) {
  path_ = path;
  connection_ = QStringLiteral("rwxdb-%1").arg(++g_connections);
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  // A file another operation is writing waits a moment rather than failing at once.
  const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
  // The engine's own open would wait on a pipe put in the file's place.
  if (const text::ReadableFile file(path); !file.ok() && !text::missing(path)) {
    error_ = file.error();
    return;
  }
  if (access_ == Access::ReadWrite) {
    ok_ = connect(path, wait);
    if (ok_) exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  } else {
    // Reading a write-ahead-logged file needs its shared-memory file beside it;
    // in a folder that takes no new file the file is read as it stands.
    ok_ = connect(path, wait + QStringLiteral(";QSQLITE_OPEN_READONLY")) ||
          connect(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"),
                  wait + QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
  }
  if (!ok_) error_ = db_.lastError().text().isEmpty() ? QStringLiteral("%1 cannot be read").arg(path)
                                                      : db_.lastError().text();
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

Transaction::Transaction(Database& db, Lock lock, int wait_ms) : db_(db) {
  if (lock == Lock::Deferred) {
    open_ = db.sql().transaction();
    return;
  }
  QSqlQuery(db.sql()).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait_ms));
  open_ = QSqlQuery(db.sql()).exec(QStringLiteral("BEGIN IMMEDIATE"));
  QSqlQuery(db.sql()).exec(QStringLiteral("PRAGMA busy_timeout = 2000"));
}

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

#include "platform/database.h"

#include "shared/os_error.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFileInfo>
#include <QUrl>

#include <QSqlError>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>

namespace sv {

namespace {

std::atomic<int> g_connections{0};

// Why the database file or a file the engine keeps beside it (its journal,
// write-ahead log and shared index) cannot be used; nothing when each is a
// plain file or not there. The engine would wait for ever on a pipe there and
// write through a link to wherever it points. Each is looked at, never
// opened: closing a file of the database that this program opened itself
// would drop the locks its open connections hold on it, and another program
// could then take the log from under them.
QString unusable_database_file(const QString& path) {
  for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
    const QString file = path + QLatin1String(companion);
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0) {
      if (errno == ENOENT) continue;
      return QStringLiteral("%1 cannot be read: %2").arg(file, text::os_error(errno));
    }
    if (S_ISREG(st.st_mode)) continue;
    const QString what = S_ISLNK(st.st_mode)   ? QStringLiteral("it is a link, which the database does not follow")
                         : S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("it is a pipe")
                                                : QStringLiteral("it is not a file");
    return QStringLiteral("The database cannot use %1: %2").arg(file, what);
  }
  return {};
}

}  // namespace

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
  if (!db_.open()) {
    error_ = db_.lastError().text();
    return false;
  }
  // The first read tells whether the file can be read at all.
  QSqlQuery first(db_);
  const bool read = first.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
  error_ = read ? QString() : first.lastError().text();
  return read;
}

void Database::open(const QString& path) {
  path_ = path;
  connection_ = QStringLiteral("rwxdb-%1").arg(++g_connections);
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  // A file another operation is writing waits a moment rather than failing at once.
  const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
  error_ = unusable_database_file(path);
  if (!error_.isEmpty()) return;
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
  if (!ok_ && error_.trimmed().isEmpty()) error_ = QStringLiteral("%1 cannot be read").arg(path);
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
    if (!open_) db.error_ = db.sql().lastError().text();
    return;
  }
  QSqlQuery(db.sql()).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait_ms));
  QSqlQuery begin(db.sql());
  open_ = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
  if (!open_) db.error_ = begin.lastError().text();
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

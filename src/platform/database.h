#pragma once
// The database file "rwxdb.mdb" in the program folder: a SQLite file. Each
// operation opens it, works and lets it go (Database is that open handle).
// Values from files or users are always bound parameters; SQLite compares
// table and column names without regard to case, as the program expects.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace sv {

class ProgramFolder;

inline constexpr auto kDatabaseFile = "rwxdb.mdb";

class Database {
 public:
  enum class Access { ReadWrite, ReadOnly };

  // Opens (and creates when missing) the program folder's database; read-only
  // when the folder or the file is marked read-only (a shared install, a
  // full disk), so that everything that reads still works.
  explicit Database(const ProgramFolder& folder);
  // Opens a database file by path (tests, tools).
  explicit Database(const QString& path, Access access = Access::ReadWrite);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool ok() const { return ok_; }
  // The database file, as given or found in the program folder.
  const QString& path() const { return path_; }
  // Opened for reading only: every write fails.
  bool read_only() const { return access_ == Access::ReadOnly; }
  const QString& error() const { return error_; }
  QSqlDatabase& sql() { return db_; }

  // A prepared statement on this database.
  QSqlQuery query(const QString& statement);
  // Runs statements without parameters (schema); false and error() on failure.
  bool exec(const QString& statement);
  bool has_table(const QString& name);

 private:
  friend class Transaction;
  void open(const QString& path);
  bool connect(const QString& name, const QString& options);
  QString connection_;
  QString path_;
  Access access_ = Access::ReadWrite;
  QSqlDatabase db_;
  bool ok_ = false;
  QString error_;
};

// A transaction that rolls back unless committed: an import either lands whole
// or leaves the previous content as it was.
class Transaction {
 public:
  // Deferred: the write lock is taken at the first write. Immediate: at the
  // start, so what the transaction reads first stays true until it commits
  // (another program cannot write in between); it waits up to `wait_ms` for
  // another program's transaction to end.
  enum class Lock { Deferred, Immediate };
  explicit Transaction(Database& db, Lock lock = Lock::Deferred, int wait_ms = 30000);
  ~Transaction();
  // False when the transaction could not begin (the database's error() says
  // why): nothing may be written then.
  bool active() const { return open_; }
  // False with the reason in the database's error() when the commit fails;
  // the transaction is then rolled back.
  bool commit();

 private:
  Database& db_;
  bool open_ = false;
};

}  // namespace sv

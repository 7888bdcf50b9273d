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
  // Opens (and creates when missing) the program folder's database.
  explicit Database(const ProgramFolder& folder);
  // Opens a database file by path (tests, tools).
  explicit Database(const QString& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool ok() const { return ok_; }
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
  QString connection_;
  QSqlDatabase db_;
  bool ok_ = false;
  QString error_;
};

// A transaction that rolls back unless committed: an import either lands whole
// or leaves the previous content as it was.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  // False when the transaction could not begin: nothing may be written then.
  bool active() const { return open_; }
  // False with the reason in the database's error() when the commit fails;
  // the transaction is then rolled back.
  bool commit();

 private:
  Database& db_;
  bool open_ = false;
};

}  // namespace sv

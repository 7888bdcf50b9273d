#pragma once
// One prepared statement run many times with its values bound by position,
// straight on the database engine: what a bulk write or read needs, without
// the per-value cost of the general query class.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>
#include <vector>

struct sqlite3_stmt;

namespace sv {

class Database;

class BoundStatement {
 public:
  // Prepares the statement on the open database; ok() says whether it could.
  BoundStatement(Database& db, const QString& statement);
  ~BoundStatement();
  BoundStatement(const BoundStatement&) = delete;
  BoundStatement& operator=(const BoundStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // The reason the last failure gave.
  const QString& error() const { return error_; }

  // Positions count from 1. A null text is stored as NULL, an empty one as "".
  // A value stays bound from one run to the next: binding the same value
  // again costs nothing.
  void bind(int pos, const QString& text);
  void bind(int pos, double value);
  void bind(int pos, int32_t value);
  void bind_null(int pos);

  // Runs the statement with the bound values and readies it for the next ones.
  bool run();

  // Reading: the next result row (false after the last, or on a failure,
  // which error() then gives); its columns count from 0.
  bool next_row();
  QString text(int col) const;  // NULL reads as a null text
  double real(int col) const;
  int32_t integer(int col) const;
  bool is_null(int col) const;
  // The text decoded into `buffer`, which a reader keeps from row to row so
  // that a short text costs no allocation; valid until `buffer` changes.
  using TextBuffer = QVarLengthArray<char16_t, 32>;
  QStringView text(int col, TextBuffer& buffer) const;

 private:
  // What a position holds, so that the same value is not bound again; a
  // text's bytes live here while the engine refers to them.
  struct Bound {
    enum class Kind { None, Null, Integer, Real, Text } kind = Kind::None;
    int64_t integer = 0;
    double real = 0;
    QByteArray text;
  };
  Bound* slot(int pos) {
    if (bound_.empty()) count_positions();
    return pos >= 1 && static_cast<size_t>(pos) <= bound_.size() ? &bound_[static_cast<size_t>(pos) - 1] : nullptr;
  }
  void count_positions();

  sqlite3_stmt* stmt_ = nullptr;
  std::vector<Bound> bound_;
  QByteArray utf8_;  // a text being converted
  QString error_;
};

}  // namespace sv

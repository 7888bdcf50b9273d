/*
 * Runs one SQLite statement prepared directly on the engine handle behind the Qt connection,
 * binding values by position and stepping it for writes (run) or reads (next_row and the column
 * getters). Each bind checks a per-position record, sized from the statement's parameter count on
 * first use, and skips the engine call when the same kind and value is already bound. A text's
 * bytes stay in that record so the engine can point at them without copying. Failures leave their
 * reason in error_.
 */
#include "platform/bound_statement.h"

#include "platform/database.h"

#include <QSqlDriver>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace sv {

namespace {

// The engine's own handle behind the Qt connection.
sqlite3* engine_handle(Database& db) {
  // Null unless the database opened and its driver hands out a handle whose type name is exactly
  // "sqlite3*", which the cast below relies on.
  if (!db.ok() || !db.sql().driver()) return nullptr;
  const QVariant handle = db.sql().driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(handle.constData());
}

}  // namespace

BoundStatement::BoundStatement(Database& db, const QString& statement) {
  sqlite3* engine = engine_handle(db);
  if (!engine) {
    error_ = QStringLiteral("The database is not open.");
    return;
  }
  // A length of -1 makes the engine read the UTF-16 text up to its terminating zero.
  if (sqlite3_prepare16_v2(engine, statement.utf16(), -1, &stmt_, nullptr) != SQLITE_OK) {
    error_ = QString::fromUtf8(sqlite3_errmsg(engine));
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

BoundStatement::~BoundStatement() { sqlite3_finalize(stmt_); }

void BoundStatement::count_positions() {
  if (stmt_) bound_.resize(static_cast<size_t>(sqlite3_bind_parameter_count(stmt_)));
}

void BoundStatement::bind(int pos, const QString& text) {
  if (text.isNull()) return bind_null(pos);
  // The file keeps UTF-8: plain ASCII, most texts, is copied as it stands.
  const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (ascii) {
    // ASCII means one byte per UTF-16 unit: "ABC" fills 3 bytes by narrowing each unit.
    utf8_.resize(text.size());
    char* out = utf8_.data();
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i].unicode());
  } else {
    utf8_ = text.toUtf8();
  }
  Bound* b = slot(pos);
  // No record for this position: SQLITE_TRANSIENT makes the engine copy the bytes, because utf8_
  // is overwritten by the next text.
  if (!b) {
    sqlite3_bind_text(stmt_, pos, utf8_.constData(), int(utf8_.size()), SQLITE_TRANSIENT);
    return;
  }
  // The engine still points at b->text, which holds these same bytes.
  if (b->kind == Bound::Kind::Text && b->text == utf8_) return;
  b->kind = Bound::Kind::Text;
  // The record takes the new bytes for SQLITE_STATIC, and utf8_ gets the old buffer back to reuse
  // its capacity.
  std::swap(b->text, utf8_);
  sqlite3_bind_text(stmt_, pos, b->text.constData(), int(b->text.size()), SQLITE_STATIC);
}

void BoundStatement::bind(int pos, double value) {
  Bound* b = slot(pos);
  if (b) {
    // Compared bit for bit: 0.0 and -0.0 are different values to store.
    if (b->kind == Bound::Kind::Real && std::memcmp(&b->real, &value, sizeof value) == 0) return;
    b->kind = Bound::Kind::Real;
    b->real = value;
  }
  // Reached too for a position with no record, which is then bound each time.
  sqlite3_bind_double(stmt_, pos, value);
}

void BoundStatement::bind(int pos, int32_t value) {
  Bound* b = slot(pos);
  if (b) {
    if (b->kind == Bound::Kind::Integer && b->integer == value) return;
    b->kind = Bound::Kind::Integer;
    b->integer = value;
  }
  sqlite3_bind_int(stmt_, pos, value);
}

void BoundStatement::bind_null(int pos) {
  Bound* b = slot(pos);
  if (b) {
    if (b->kind == Bound::Kind::Null) return;
    b->kind = Bound::Kind::Null;
  }
  sqlite3_bind_null(stmt_, pos);
}

// Reset after every step, success or not, so the next run starts fresh; resetting keeps the bound
// values.
bool BoundStatement::run() {
  if (!stmt_) return false;
  const int step = sqlite3_step(stmt_);
  const bool done = step == SQLITE_DONE;
  if (!done) error_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
  sqlite3_reset(stmt_);
  return done;
}

// No reset here: the current row's columns must stay readable until the next call.
bool BoundStatement::next_row() {
  if (!stmt_) return false;
  const int step = sqlite3_step(stmt_);
  if (step == SQLITE_ROW) return true;
  if (step != SQLITE_DONE) error_ = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
  return false;
}

QString BoundStatement::text(int col) const {
  const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  // The byte count is read after the text, so it counts UTF-8 bytes; a NULL column gives a null
  // pointer and so a null text.
  return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(stmt_, col)) : QString();
}

double BoundStatement::real(int col) const { return sqlite3_column_double(stmt_, col); }

int32_t BoundStatement::integer(int col) const { return sqlite3_column_int(stmt_, col); }

bool BoundStatement::is_null(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

QStringView BoundStatement::text(int col, TextBuffer& buffer) const {
  const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  const int size = sqlite3_column_bytes(stmt_, col);
  buffer.resize(size);  // UTF-16 never takes more units than UTF-8 takes bytes
  char16_t* out = buffer.data();
  // ASCII bytes widen one to one; otherwise the decoder writes into the buffer and returns the end
  // of what it wrote.
  if (std::all_of(utf8, utf8 + size, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    out = std::copy(utf8, utf8 + size, out);
  else
    out = reinterpret_cast<char16_t*>(
        QStringDecoder(QStringDecoder::Utf8).appendToBuffer(reinterpret_cast<QChar*>(out), QByteArrayView(utf8, size)));
  // The view covers only the units written: "é" is 2 bytes but 1 unit, so its length is 1.
  return QStringView(buffer.data(), out - buffer.data());
}

}  // namespace sv

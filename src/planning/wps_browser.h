#pragma once
// The record set of the table browser: every WPS row in Name order (letter
// case ignored), read when the browser opens, with a current row that the
// arrow buttons, Find and Next move. Find keeps its pattern "*text*" for the
// following Next presses; matching is the name search's own, nothing typed
// reaches the database. Delete removes the current row from the table and
// from the set. Rows added to the table meanwhile need not appear.
#include "shared/wps_cursor.h"

#include <QList>
#include <QString>
#include <optional>

namespace sv {

class ProgramFolder;

class WpsBrowser {
 public:
  // Reads the rows; error() says why when the table cannot be read.
  explicit WpsBrowser(const ProgramFolder& folder);

  const QString& error() const { return error_; }
  int count() const { return static_cast<int>(rows_.size()); }
  // The current row's 0-based position, -1 when there is none.
  int position() const { return current_; }
  const WpsRow* current() const { return current_ >= 0 ? &rows_[current_] : nullptr; }
  // "Record: " and the 1-based position; nothing while there is no current row.
  std::optional<QString> caption() const;

  void first();
  void previous();
  void next();
  void last();

  // Moves to the first row whose name matches "*text*"; the row stays where it
  // was when none does. Returns whether one did.
  bool find(const QString& text);
  // The next matching row after the current one; false (staying) when none.
  bool find_next();
  bool next_enabled() const { return !pattern_.isEmpty(); }

  // Deletes the current row from the table; then the next row is current, or
  // the last one when it was the last. False with the reason when the table
  // refused, or when there is no current row (the reason then empty).
  bool delete_current(QString* error);

 private:
  bool find_from(int start);
  const ProgramFolder& folder_;
  QList<WpsRow> rows_;
  int current_ = -1;
  QString pattern_;
  QString error_;
};

}  // namespace sv

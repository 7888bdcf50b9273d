#pragma once
// Comma-separated input fields over a run of lines, as the ATC records of a
// plan file are read: a field ends at a comma or at the end of its line,
// blanks around an unquoted field are dropped, a field in double quotes may
// hold commas, and a line's end right after a comma (or an empty line) gives
// an empty field. A record's fields may stand on one line or on several.
#include <QString>
#include <QStringList>
#include <optional>

namespace sv {

class InputFields {
 public:
  InputFields(const QStringList& lines, int first_line) : lines_(lines), line_(first_line) {}

  // The next field; nothing at the end of the lines.
  std::optional<QString> next();
  // The line (0-based) the next field starts on.
  int line() const { return line_; }
  // The first line no field has been read from.
  int rest() const { return col_ == 0 ? line_ : line_ + 1; }

 private:
  void next_line() {
    ++line_;
    col_ = 0;
  }
  const QStringList& lines_;
  int line_;
  qsizetype col_ = 0;
};

}  // namespace sv

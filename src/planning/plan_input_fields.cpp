/*
 * Splits off the next comma-separated field of the lines that InputFields walks, moving line_ and
 * col_ so that each call resumes where the previous field ended.
 */
#include "planning/plan_input_fields.h"

namespace sv {

std::optional<QString> InputFields::next() {
  if (line_ >= lines_.size()) return std::nullopt;
  const QString& s = lines_[line_];
  while (col_ < s.size() && (s[col_] == u' ' || s[col_] == u'\t')) ++col_;
  if (col_ >= s.size()) {
    next_line();
    return QString();
  }
  QString field;
  qsizetype comma;
  if (s[col_] == u'"') {
    const qsizetype close = s.indexOf(u'"', col_ + 1);
    // A quote that never closes takes the rest of the line as the field.
    if (close < 0) {
      field = s.mid(col_ + 1);
      next_line();
      return field;
    }
    field = s.mid(col_ + 1, close - col_ - 1);
    comma = s.indexOf(u',', close + 1);  // anything between the quote and the comma is dropped
  } else {
    comma = s.indexOf(u',', col_);
    field = s.mid(col_, comma < 0 ? -1 : comma - col_).trimmed();
  }
  // With no comma after the field, the next call starts on the following line.
  if (comma < 0) next_line();
  else col_ = comma + 1;
  return field;
}

}  // namespace sv

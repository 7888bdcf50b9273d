#pragma once
// A procedure that can fail returns false and says why through an optional text.
#include <QString>

namespace sv {

// Gives `why` to the caller that asked for it and returns false: `return fail(error, ...)`.
inline bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

}  // namespace sv

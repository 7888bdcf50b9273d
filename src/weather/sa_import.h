#pragma once
// The SA import, behind the main window's hidden "SA" option: a file of
// hourly surface aviation reports (the chosen file, one report a line)
// becomes one Weather row per station. Lines that cannot be taken apart,
// rows whose fields cannot be converted and implausible rows are left out
// and counted; the rows then go through the SA derivation pass and replace
// the weather in one transaction, as a METAR import's do.
#include "weather/metar_import.h"

#include <QString>

namespace sv {

struct Context;

struct SaImport {
  ImportOutcome outcome;
  int lines = 0;    // lines of the file
  int reached = 0;  // lines that reached the row writer
  int format_errors = 0, conversion_errors = 0, validation_errors = 0;

  // "F Format Errors.  C Conversion Errors.  V Validation Errors."
  QString summary() const;
  bool has_errors() const { return format_errors + conversion_errors + validation_errors > 0; }
};

// Asks first unless the command line is exactly "W" or "w". The report file
// is the one chosen in the main window (all_zaz). It ends with the box
// "Done Processing N stations.", followed by the error summary when lines or
// rows were left out; a file without a valid row keeps the previous weather.
SaImport import_sa(Context& ctx);

}  // namespace sv

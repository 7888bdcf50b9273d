#pragma once
// The text printer on Qt's printer: the shipped fixed-pitch face at 12 points,
// so that a printout looks the same on every machine, narrow margins
// so that 80 columns fit across the page, and page breaks of our own: a line
// is never wrapped by the printer, and a line longer than the page is folded
// onto the next printed line instead of being cut off. Needs a GUI
// application (fonts); the offscreen platform will do.
#include "platform/text_printer.h"

#include <QFont>

namespace sv {

class QtTextPrinter final : public TextPrinter {
 public:
  // With `system_printers` false there is never a default printer: only PDF
  // files are written (tests, the headless driver).
  explicit QtTextPrinter(bool system_printers);

  bool has_default_printer() override;
  bool print(const QString& text, const QString& pdf_path, QString* error = nullptr) override;

  // The font the documents are printed in.
  static QFont document_font();

 private:
  bool system_printers_;
};

}  // namespace sv

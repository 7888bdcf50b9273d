#pragma once
// The printer, as the logic asks for it: a plain text of lines (separated by
// line feeds) printed in a fixed-pitch font, each line on one printed line,
// to the default printer or into a PDF file. The windows use Qt's printer;
// tests and the headless driver write PDF files or record the text.
#include "platform/recorded_call.h"

#include <QList>
#include <QString>

namespace sv {

class TextPrinter {
 public:
  virtual ~TextPrinter() = default;
  // Whether a default printer exists to print to.
  virtual bool has_default_printer() = 0;
  // Prints to the default printer when `pdf_path` is empty, else into that
  // PDF file. False and a reason when nothing (or not all) was printed.
  virtual bool print(const QString& text, const QString& pdf_path, QString* error = nullptr) = 0;
};

// Records every document; no default printer unless told, and fails while
// `fail` holds a reason.
class RecordingTextPrinter final : public TextPrinter {
 public:
  struct Printed {
    QString text, pdf_path;
  };
  bool has_default_printer() override { return printer; }
  bool print(const QString& text, const QString& pdf_path, QString* error = nullptr) override {
    return record_call(printed, Printed{text, pdf_path}, fail, error);
  }
  bool printer = false;
  QString fail;
  QList<Printed> printed;
};

}  // namespace sv

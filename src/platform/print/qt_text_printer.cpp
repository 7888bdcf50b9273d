#include "platform/print/qt_text_printer.h"

#include "platform/fonts/shipped_fonts.h"
#include "shared/failure.h"
#include "shared/staged_file.h"
#include "shared/write_marks.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>

namespace sv {

namespace {

constexpr int kColumns = 80;  // a line of this many characters always fits across the page
constexpr double kPointSize = 12;

// The font at a size that fits 80 columns into `width` (12 points where they fit).
QFont fitting_font(QPaintDevice& device, double width) {
  QFont font = QtTextPrinter::document_font();
  const double advance = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('M'));
  if (advance * kColumns > width) font.setPointSizeF(kPointSize * width / (advance * kColumns) * 0.999);
  return font;
}

// Lays the lines out: each on its own printed line, folded after 80 columns,
// with a new page whenever the page is full.
bool lay_out(QPrinter& printer, const QString& text, QString* error) {
  QPainter painter;
  if (!painter.begin(&printer)) return fail(error, QStringLiteral("the printer cannot be opened"));
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QFont font = fitting_font(printer, page.width());
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  // The font is fitted to 80 columns, so a long line folds there on every
  // desktop, however a face's hinting rounds its advance.
  constexpr int columns = kColumns;
  const double step = metrics.lineSpacing();
  double y = metrics.ascent();
  for (const QString& line : text.split(u'\n')) {
    for (qsizetype at = 0; at == 0 || at < line.size(); at += columns) {
      if (y + metrics.descent() > page.height()) {
        if (!printer.newPage()) return fail(error, QStringLiteral("a new page cannot be started"));
        y = metrics.ascent();
      }
      painter.drawText(QPointF(0, y), line.mid(at, columns));
      y += step;
    }
  }
  if (!painter.end()) return fail(error, QStringLiteral("the document cannot be finished"));
  return true;
}

// The finished file's permissions: those of the file it replaces, or what a
// new file gets (readable by all, as the user's mask allows).
mode_t finished_mode(const QString& path) {
  struct stat old {};
  if (::stat(QFile::encodeName(path).constData(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

QtTextPrinter::QtTextPrinter(bool system_printers) : system_printers_(system_printers) {}

QFont QtTextPrinter::document_font() {
  QFont font = fixed_font(16);  // 12 points on the screen; the printer's own points below
  font.setPointSizeF(kPointSize);
  return font;
}

bool QtTextPrinter::has_default_printer() {
  return system_printers_ && !QPrinterInfo::defaultPrinter().isNull();
}

bool QtTextPrinter::print(const QString& text, const QString& pdf_path, QString* error) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return fail(error, QStringLiteral("printing needs a GUI application for its fonts"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Skyvane 98"));
  printer.setPageMargins(QMarginsF(0.2, 0.3, 0.2, 0.3), QPageLayout::Inch);
  if (pdf_path.isEmpty()) {
    if (!has_default_printer()) return fail(error, QStringLiteral("no printer is set up"));
    return lay_out(printer, text, error);
  }
  // The file is written beside its place and renamed into it, so a failure
  // keeps an earlier file of that name whole; a file marked read-only stays,
  // and a link is written through.
  QString why;
  const std::optional<QString> target = text::write_target(pdf_path, &why);
  if (!target) return fail(error, why);
  if (!text::may_write(*target, error)) return false;
  // The folder is the user's: the print takes nothing away there but its own
  // temporary file, which bears the program's mark and is locked while it is
  // written, as every temporary file is.
  QTemporaryFile temp(text::temporary_name(*target));
  if (!temp.open() || ::flock(temp.handle(), LOCK_EX | LOCK_NB) != 0)
    return fail(error, QStringLiteral("%1 cannot be written").arg(pdf_path));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setOutputFileName(temp.fileName());
  if (!lay_out(printer, text, error)) return false;
  if (::chmod(QFile::encodeName(temp.fileName()).constData(), finished_mode(*target)) != 0)
    return fail(error, QStringLiteral("%1 cannot be written").arg(pdf_path));
  if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(*target).constData()) != 0)
    return fail(error, QStringLiteral("%1 cannot be replaced").arg(pdf_path));
  temp.setAutoRemove(false);
  return true;
}

}  // namespace sv

// svdrive print-plan, and the edit-plan step print=FILE.pdf: the plan
// editor's "Print Plan" into a PDF file, with the document's text.
#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "planning/plan_editor.h"
#include "planning/print/plan_print.h"
#include "platform/file_dialog.h"
#include "platform/print/qt_text_printer.h"
#include "shared/hooks.h"
#include "shared/zaz.h"

#include <QFileInfo>

namespace sv {

namespace {

// The PDF printer, keeping the text of what it printed.
class KeepingPrinter final : public TextPrinter {
 public:
  bool has_default_printer() override { return false; }
  bool print(const QString& text, const QString& pdf_path, QString* error) override {
    printed = text;
    return pdf_.print(text, pdf_path, error);
  }
  QString printed;

 private:
  QtTextPrinter pdf_{false};
};

std::optional<QString> print_to(Context& ctx, PlanEditor& editor, const QString& pdf, QTextStream& out) {
  auto* files = dynamic_cast<ScriptedFileDialog*>(&ctx.files);
  if (!files) return std::nullopt;
  files->answers = {QFileInfo(pdf).absoluteFilePath()};
  KeepingPrinter printer;
  const bool printed = print_plan(ctx, editor, printer);
  out << (printed ? "printed " : "not printed ") << QFileInfo(pdf).absoluteFilePath() << '\n';
  return printed ? std::optional<QString>(printer.printed) : std::nullopt;
}

}  // namespace

bool print_editor_pdf(QTextStream& out, Context& ctx, PlanEditor& editor, const QString& pdf) {
  return print_to(ctx, editor, pdf, out).has_value();
}

int drive_print_plan(Driven& d, const DriverArgs& args) {
  const QString pdf = args.text(QStringLiteral("pdf"));
  if (args.positional.size() != 1 || pdf.isEmpty())
    return wrong_command_line(d, "svdrive print-plan: FILE.fpl and --pdf OUT.pdf are required");
  Context& ctx = d.program.ctx();
  ctx.state.parms = read_parms(ctx.folder);  // the weather is worded in the folder's units
  PlanEditor editor(ctx);
  d.files.answers = {resolve_file(ctx, args.positional[0])};
  if (!editor.load()) return 1;
  if (args.has(QStringLiteral("weather")) && editor.rows().PlanCount() > 0) {
    // The report box shows the departure's closest station.
    if (!import_weather_near(ctx, resolve_file(ctx, args.text(QStringLiteral("weather"))), editor.rows().PlanLat(0),
                             editor.rows().PlanLon(0))) {
      d.out << "svdrive print-plan: the weather file was not imported\n";
      return 1;
    }
    ctx.hooks.Command30();
  }
  const auto text = print_to(ctx, editor, pdf, d.out);
  if (!text) return 1;
  d.out << *text << '\n';
  return 0;
}

}  // namespace sv

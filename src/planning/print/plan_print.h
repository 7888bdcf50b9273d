#pragma once
// The plan editor's "Print Plan": the document of the rows being edited,
// printed on the default printer, or into a PDF file the user names where
// there is no printer. The editor takes no input meanwhile and is enabled
// again afterwards, whatever happened; a failure is told, not swallowed.
#include <QString>
#include <optional>

namespace sv {

class PlanEditor;
class PlanRows;
class TextPrinter;
struct Context;

inline constexpr auto kPdfFilter = "PDF File (*.pdf)|*.pdf";

// The document text; nothing with the reason in `error` when the navigation
// table cannot be read. The weather of both ends is added while the report
// box shows a report.
std::optional<QString> plan_document(Context& ctx, const PlanRows& rows, QString* error);

// Returns true when the document was printed.
bool print_plan(Context& ctx, PlanEditor& editor, TextPrinter& printer);

}  // namespace sv

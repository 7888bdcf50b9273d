#pragma once
// The common open-file dialog as the logic asks for it: a starting folder and
// a filter in the "description|pattern" form; the chosen file's full path, or
// an empty text when the user cancels. Windows pass a real dialog, tests a
// scripted answer.
#include <QString>
#include <functional>

namespace sv {

using FileChooser = std::function<QString(const QString& dir, const QString& filter)>;

}  // namespace sv

#pragma once
// The common open-file dialog behind FileChooser: filters come in the
// "description|pattern|description|pattern" form and are shown as Qt's
// "description (pattern)".
#include "platform/file_chooser.h"

class QWidget;

namespace sv {

QString qt_file_filter(const QString& filter);

// A chooser that opens a real dialog over `parent`.
FileChooser dialog_chooser(QWidget* parent);

}  // namespace sv

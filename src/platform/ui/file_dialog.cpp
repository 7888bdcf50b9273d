#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QPointer>

namespace sv {

QString qt_file_filter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
    // A description that already names its patterns in brackets is shown as it stands.
    out.append(description.contains(u'(') ? description : description + QStringLiteral(" (") + patterns + u')');
  }
  return out.join(QStringLiteral(";;"));
}

FileChooser dialog_chooser(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  return [owner](const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, QString(), dir, qt_file_filter(filter));
  };
}

}  // namespace sv

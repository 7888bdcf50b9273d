/*
 * Asks the user for a file to open or save in a Qt file dialog, shown modal over the window
 * DialogOwner picks from parent_. The pipe-separated filter becomes the dialog's name filters.
 * Cancelling, or choosing nothing, gives no path.
 */
#include "platform/ui/widget_file_dialog.h"

#include "platform/ui/dialog_owner.h"

#include <QFileDialog>
#include <QFileInfo>

namespace sv {

namespace {

// "Name (*.a)|*.a|Other (*.b)|*.b" becomes the dialog's "Name (*.a);;Other (*.b)".
QStringList name_filters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList names;
  // Names sit at even positions and are kept; the patterns at odd positions are dropped, since the
  // dialog reads patterns from each name's brackets: "A (*.a)|*.a" gives ["A (*.a)"].
  for (qsizetype i = 0; i < parts.size(); i += 2) names.append(parts[i]);
  return names;
}

// The extension of a filter entry "SID File (*.sid)": "sid".
QString extension_of(const QString& name_filter) {
  // The last "*." is used, so "Both (*.a *.b)" gives "b)" and then "b" once the bracket is
  // chopped; "All (*.*)" gives "*", which is never appended.
  const qsizetype dot = name_filter.lastIndexOf(QLatin1String("*."));
  if (dot < 0) return {};
  QString ext = name_filter.mid(dot + 2);
  ext.chop(ext.endsWith(u')') ? 1 : 0);
  return ext;
}

}  // namespace

std::optional<QString> WidgetFileDialog::open_file(const QString& folder, const QString& filter) {
  return ask(false, folder, filter);
}

std::optional<QString> WidgetFileDialog::save_file(const QString& folder, const QString& filter) {
  return ask(true, folder, filter);
}

std::optional<QString> WidgetFileDialog::ask(bool save, const QString& folder, const QString& filter) {
  const DialogOwner owner(parent_);
  QFileDialog dialog(owner.window(), QString(), folder);
  dialog.setNameFilters(name_filters(filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QString path = dialog.selectedFiles().first();
  // A name typed without an extension takes the chosen type's.
  const QString ext = extension_of(dialog.selectedNameFilter());
  // Saving "notes" under "SID File (*.sid)" gives "notes.sid"; a name that already has a suffix
  // keeps it.
  if (save && QFileInfo(path).suffix().isEmpty() && !ext.isEmpty() && ext != u"*") path += u'.' + ext;
  return path;
}

}  // namespace sv

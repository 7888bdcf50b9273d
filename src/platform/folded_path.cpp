/*
 * Resolves a path one name at a time against what is on disk. A name that exists in its exact case
 * is used as given. Otherwise the first matching entry ignoring case is used, and failing that the
 * name itself.
 */
#include "platform/folded_path.h"

#include <QDir>

namespace sv {

QString entry_ignoring_case(const QString& dir, const QString& name) {
  const QDir folder(dir);
  if (!folder.exists(name)) {
    // Hidden and system entries are listed too, so dot-files can match; list order decides between
    // two case variants.
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
      if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return folder.filePath(name);
}

QString path_ignoring_case(const QString& base, const QStringList& names) {
  QString path = base;
  for (const QString& name : names) path = entry_ignoring_case(path, name);
  return path;
}

}  // namespace sv

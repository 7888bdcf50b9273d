#include "shared/write_marks.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sv::text {

namespace {

// Writable by its marks: the owner's write permission, and the system's own answer.
bool marked_writable(const QByteArray& name) {
  struct stat st {};
  return ::stat(name.constData(), &st) == 0 && (st.st_mode & S_IWUSR) && ::access(name.constData(), W_OK) == 0;
}

// Marked read-only: a file there without the owner's write permission, or one
// the system will not let us write. A file gone between the two looks is not
// read-only: a lock file its holder has just removed is free to make again.
bool marked_read_only(const QByteArray& name) {
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) return false;
  if (!(st.st_mode & S_IWUSR)) return true;
  return ::access(name.constData(), W_OK) != 0 && errno != ENOENT;
}

}  // namespace

bool folder_writable(const QString& dir) { return marked_writable(QFile::encodeName(dir)); }

bool may_write(const QString& path, QString* why) {
  const QFileInfo file(path);
  if (marked_read_only(QFile::encodeName(path))) {
    if (why) *why = QStringLiteral("%1 is read-only").arg(path);
    return false;
  }
  if (!folder_writable(file.absolutePath())) {
    if (why) *why = QStringLiteral("the folder %1 cannot be written").arg(file.absolutePath());
    return false;
  }
  return true;
}

}  // namespace sv::text

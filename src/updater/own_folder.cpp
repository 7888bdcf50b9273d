/*
 * Works through folder descriptors with openat, fstatat and unlinkat, so each step acts inside the
 * folder already opened rather than on a path that could change in the meantime. empty_real_folder
 * opens the top folder and reads its names in full, then removes each name that is not kept. A
 * subfolder is emptied recursively by the same walk and then removed; anything else is unlinked.
 * The result is the AND of every removal, so one failure makes it false while the other entries
 * still go.
 */
#include "updater/own_folder.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sv {

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The names in the open folder `fd`, read whole before any goes.
std::optional<QList<QByteArray>> names_in(int fd) {
  // The listing uses a duplicate descriptor because closedir closes the one it was given, and fd
  // must stay open for the removals.
  const int listed = ::dup(fd);
  DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
  if (!dir) {
    if (listed >= 0) ::close(listed);
    return std::nullopt;
  }
  QList<QByteArray> names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.append(name);
  }
  ::closedir(dir);
  return names;
}

bool empty_folder_at(int parent, const QByteArray& name, const QList<QByteArray>& keep);

// A subfolder goes with what it holds; anything else, a link included, is unlinked itself.
bool remove_entry_at(int folder, const QByteArray& name) {
  struct stat entry {};
  // An entry that is already gone counts as removed, here and in the unlink below.
  if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  if (!S_ISDIR(entry.st_mode)) return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT;
  // Nothing is kept below the top level, so a subfolder is emptied completely before rmdir.
  return empty_folder_at(folder, name, {}) && ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0;
}

// Opened without following a link: one put in a subfolder's place meanwhile is not opened.
bool empty_folder_at(int parent, const QByteArray& name, const QList<QByteArray>& keep) {
  const int fd = ::openat(parent, name.constData(), kOpenFolder);
  if (fd < 0) return false;
  const std::optional<QList<QByteArray>> names = names_in(fd);
  bool emptied = names.has_value();
  if (emptied)
    for (const QByteArray& entry : *names)
      if (!keep.contains(entry)) emptied &= remove_entry_at(fd, entry);
  ::close(fd);
  return emptied;
}

}  // namespace

QString not_a_real_folder(const QString& path) {
  struct stat entry {};
  // lstat judges the entry itself, not what a link points to; a failed lstat (nothing there) and a
  // real folder both give an empty answer.
  if (::lstat(QFile::encodeName(path).constData(), &entry) != 0 || S_ISDIR(entry.st_mode)) return {};
  const QString where = QDir::toNativeSeparators(path);
  if (S_ISLNK(entry.st_mode)) return QStringLiteral("%1 is a link, not a folder").arg(where);
  if (S_ISREG(entry.st_mode)) return QStringLiteral("%1 is a file, not a folder").arg(where);
  return QStringLiteral("%1 is not a folder").arg(where);
}

bool empty_real_folder(const QString& path, const QStringList& keep) {
  QList<QByteArray> kept;
  for (const QString& name : keep) kept.append(QFile::encodeName(name));
  return empty_folder_at(AT_FDCWD, QFile::encodeName(path), kept);
}

}  // namespace sv

#include "shared/staged_file.h"

#include "shared/os_error.h"
#include "shared/write_marks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace sv::text {

namespace {

// What marks a temporary file as the program's own, between ".NAME" and the
// six letters or digits mkstemp puts in place of XXXXXX.
constexpr char kTemporaryMark[] = ".skyvane-temp.";
constexpr qsizetype kRandomTail = 6;

std::atomic<StagingHook> staging_hook{nullptr};

// ".NAME.skyvane-temp." and six letters or digits, as mkstemp makes them (in
// ASCII, whatever the locale): a temporary of NAME.
bool temporary_of(const QByteArray& entry, const QByteArray& name) {
  const QByteArray head = '.' + name + kTemporaryMark;
  return entry.size() == head.size() + kRandomTail && entry.startsWith(head) &&
         std::all_of(entry.begin() + head.size(), entry.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// The folder part of a path as the system reads it ("." for a bare name).
QString folder_of(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace

QString temporary_name(const QString& path) {
  return folder_of(path) + QStringLiteral("/.") + QFileInfo(path).fileName() + QLatin1String(kTemporaryMark) +
         QString(kRandomTail, u'X');
}

std::optional<QString> write_target(const QString& path, QString* why) {
  const auto refused = [why](const QString& reason) -> std::optional<QString> {
    if (why) *why = reason;
    return std::nullopt;
  };
  QString at = path;
  for (int hops = 0;; ++hops) {
    const QByteArray name = QFile::encodeName(at);
    struct stat st {};
    const bool there = ::lstat(name.constData(), &st) == 0;
    const int cause = errno;
    if (at == path && (!there || !S_ISLNK(st.st_mode))) return path;
    const QString end = QDir::cleanPath(QDir::current().absoluteFilePath(at));
    if (!there && (cause == ENOENT || cause == ENOTDIR))
      return refused(QStringLiteral("%1 is a link to %2, which cannot be found").arg(path, end));
    if (!there)
      return refused(QStringLiteral("%1 is a link to %2, which cannot be reached: %3").arg(path, end, os_error(cause)));
    if (S_ISREG(st.st_mode)) return at;
    if (!S_ISLNK(st.st_mode)) return refused(QStringLiteral("%1 is a link to %2, which is not a file").arg(path, end));
    QByteArray link(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = hops < 40 ? ::readlink(name.constData(), link.data(), link.size()) : -1;
    if (n < 0) return refused(QStringLiteral("%1 cannot be written: %2").arg(path, os_error(hops < 40 ? errno : ELOOP)));
    const QString to = QFile::decodeName(link.first(n));
    at = to.startsWith(u'/') ? to : folder_of(at) + u'/' + to;
  }
}

void remove_left_temporaries(const QString& path) {
  const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
  DIR* dir = ::opendir(QFile::encodeName(folder_of(path)).constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!temporary_of(QByteArray(entry->d_name), name)) continue;
    // A living writer holds its file locked; a killed one holds nothing.
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

void set_staging_hook(StagingHook hook) { staging_hook = hook; }

StagedFile::StagedFile(const QString& path, const QByteArray& bytes, Flush flush) : path_(path) {
  ready_ = stage(bytes, flush);
}

bool StagedFile::failing(int cause, const char* what) {
  error_ = QStringLiteral("%1 cannot be %2: %3").arg(path_, QLatin1String(what), os_error(cause));
  if (fd_ >= 0) {
    ::unlink(temp_.constData());
    ::close(fd_);
    fd_ = -1;
  }
  ready_ = false;
  return false;
}

bool StagedFile::stage(const QByteArray& bytes, Flush flush) {
  const std::optional<QString> target_path = write_target(path_, &error_);
  if (!target_path) return false;
  target_ = *target_path;
  if (!may_write(target_, &error_)) return false;
  remove_left_temporaries(target_);
  const QByteArray target = QFile::encodeName(target_);
  const QByteArray pattern = QFile::encodeName(temporary_name(target_));
  // Locked as soon as it is made: a file that another writer's clean-up took
  // for a dead writer's in between is gone, and a new one is made.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_ = pattern;
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) return failing(errno, "written");
    struct stat st {};
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd_, &st) == 0 && st.st_nlink > 0) break;
    const int cause = errno != 0 ? errno : ENOENT;
    ::close(fd_);
    fd_ = -1;
    if (attempt == 3) return failing(cause, "written");
  }
  struct stat old {};
  ::fchmod(fd_, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  // Every short write counts as a failure: a full disk must never leave a
  // truncated file in place of the old one.
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failing(n < 0 ? errno : ENOSPC, "written");
    p += n;
    left -= n;
  }
  if (flush == Flushed && ::fsync(fd_) != 0) return failing(errno, "written");
  if (const StagingHook hook = staging_hook) hook(path_);
  return true;
}

StagedFile::~StagedFile() {
  if (fd_ < 0) return;
  // Taken away while still locked, so no clean-up meets it half gone.
  if (ready_) ::unlink(temp_.constData());
  ::close(fd_);
}

bool StagedFile::commit() {
  if (!ready_) return false;
  if (::rename(temp_.constData(), QFile::encodeName(target_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be replaced: %2").arg(path_, os_error(errno));
    return false;
  }
  ready_ = false;
  ::close(fd_);
  fd_ = -1;
  return true;
}

bool StagedFile::commit_new() {
  if (!ready_) return false;
  // A second name for the staged file is made only where no name is yet.
  if (::link(temp_.constData(), QFile::encodeName(target_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be made: %2").arg(path_, os_error(errno));
    return false;
  }
  ::unlink(temp_.constData());
  ready_ = false;
  ::close(fd_);
  fd_ = -1;
  return true;
}

bool StagedFile::flush() {
  if (!ready_) return false;
  bool flushed = ::fsync(fd_) == 0;
  int cause = errno;
  // A staged file whose name is gone can take no name.
  struct stat st {};
  if (flushed && (::fstat(fd_, &st) != 0 || st.st_nlink == 0)) {
    flushed = false;
    cause = ENOENT;
  }
  return flushed || failing(cause, "written");
}

bool flush_together(const std::vector<StagedFile*>& files) {
  std::atomic<bool> all{true};
  std::vector<std::thread> flushes;
  flushes.reserve(files.size());
  for (StagedFile* file : files) {
    const auto flush = [file, &all] {
      if (!file->flush()) all = false;
    };
    // Without a thread to spare, the file is flushed here.
    try {
      flushes.emplace_back(flush);
    } catch (const std::system_error&) {
      flush();
    }
  }
  for (std::thread& t : flushes) t.join();
  return all;
}

}  // namespace sv::text

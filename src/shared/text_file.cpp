#include "shared/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <cctype>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace sv::text {

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code page's byte for a character, or nothing.
std::optional<char> byte_1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c && c != 0) return static_cast<char>(0x80 + k);
  return std::nullopt;
}

}  // namespace

QString decode_1252(QByteArrayView bytes) {
  QString out;
  decode_1252(bytes, out);
  return out;
}

void decode_1252(QByteArrayView bytes, QString& into) {
  into.resize(bytes.size());
  QChar* d = into.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    char16_t c = b;
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) c = kHigh[b - 0x80];
    d[i] = QChar(c);
  }
}

QByteArray encode_1252(const QString& text) {
  QByteArray out;
  out.resize(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) out[i] = byte_1252(text[i].unicode()).value_or('?');
  return out;
}

QString outside_1252(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (byte_1252(text[i].unicode())) continue;
    // A character beyond the first plane is two code units: both go together.
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView c = QStringView(text).mid(i, n);
    if (!out.contains(c)) out += c;
    i += n - 1;
  }
  return out;
}

QStringList split_lines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

std::optional<QByteArrayView> LineCursor::next() {
  const qsizetype n = bytes_.size();
  if (at_ >= n) return std::nullopt;
  const qsizetype start = at_;
  qsizetype end = start;
  while (end < n && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  at_ = end + 1;
  if (end + 1 < n && bytes_[end] == '\r' && bytes_[end + 1] == '\n') ++at_;
  return bytes_.sliced(start, end - start);
}

namespace {

QString reason_of(int cause) { return QString::fromLocal8Bit(strerror(cause)); }

struct ReadFault {
  std::mutex mutex;
  std::atomic<bool> set{false};
  QString file_name;
  qint64 after = 0;
};

ReadFault& read_fault() {
  static ReadFault fault;
  return fault;
}

// How many of `n` bytes at `at` the fault point lets a read of `path` take;
// nothing when it takes them all.
std::optional<qint64> fault_allows(const QString& path, qint64 at, qint64 n) {
  ReadFault& fault = read_fault();
  if (!fault.set) return std::nullopt;
  const std::lock_guard lock(fault.mutex);
  if ((path != fault.file_name && QFileInfo(path).fileName() != fault.file_name) || at + n <= fault.after)
    return std::nullopt;
  return std::max<qint64>(fault.after - at, 0);
}

}  // namespace

void set_read_fault(const QString& file, qint64 after) {
  ReadFault& fault = read_fault();
  const std::lock_guard lock(fault.mutex);
  fault.file_name = file;
  fault.after = after;
  fault.set = !file.isEmpty();
}

ReadableFile::ReadableFile(const QString& path) : path_(path) {
  if (path.startsWith(u':')) {
    resource_ = std::make_unique<QFile>(path);
    if (!resource_->open(QIODevice::ReadOnly)) {
      fail(resource_->errorString());
      return;
    }
    size_ = resource_->size();
    ok_ = true;
    return;
  }
  // A pipe would hold a plain open until a writer came, so the open never
  // waits; the type is then checked on the descriptor itself.
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    fail(reason_of(errno));
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    fail(reason_of(errno));
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    fail(S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a file"));
    return;
  }
  size_ = st.st_size;
  ok_ = true;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReadableFile::fail(const QString& why) {
  ok_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  resource_.reset();
  error_ = QStringLiteral("%1 cannot be read: %2").arg(path_, why);
  return false;
}

qint64 ReadableFile::read(char* into, qint64 n) {
  if (!ok_) return -1;
  if (const std::optional<qint64> allowed = fault_allows(path_, read_, n)) {
    if (*allowed == 0) {
      fail(reason_of(EIO));
      return -1;
    }
    n = *allowed;
  }
  qint64 got = 0;
  if (resource_) {
    got = resource_->read(into, n);
    if (got < 0) fail(resource_->errorString());
  } else {
    do got = ::read(fd_, into, static_cast<size_t>(n));
    while (got < 0 && errno == EINTR);
    if (got < 0) fail(reason_of(errno));
  }
  if (got > 0) read_ += got;
  return got < 0 ? -1 : got;
}

bool ReadableFile::ended_short() {
  if (!ok_ || read_ >= size_) return false;
  fail(QStringLiteral("it ended after %1 of its %2 bytes").arg(read_).arg(size_));
  return true;
}

bool ReadableFile::rewind() {
  if (!ok_) return false;
  read_ = 0;
  if (resource_ ? resource_->seek(0) : ::lseek(fd_, 0, SEEK_SET) == 0) return true;
  return fail(resource_ ? resource_->errorString() : reason_of(errno));
}

std::optional<QByteArray> read_file(const QString& path, QString* error, qint64 limit) {
  ReadableFile file(path);
  QByteArray bytes;
  while (file.ok()) {
    if (file.size() > limit || bytes.size() > limit) {
      if (error)
        *error = QStringLiteral("%1 cannot be read: it holds more than the %2 bytes such a file may hold")
                     .arg(path)
                     .arg(limit);
      return std::nullopt;
    }
    // The size known at the open in one go; a file that grew since, a block
    // at a time up to one byte past the limit.
    const qsizetype had = bytes.size();
    const qint64 want = had < file.size() ? file.size() - had : std::min<qint64>(64 * 1024, limit + 1 - had);
    bytes.resize(had + want);
    const qint64 got = file.read(bytes.data() + had, want);
    bytes.resize(had + std::max<qint64>(got, 0));
    if (got == 0 && !file.ended_short()) return bytes;
  }
  if (error) *error = file.error();
  return std::nullopt;
}

bool can_read(const QString& path) { return ReadableFile(path).ok(); }

bool missing(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

FileLineCursor::FileLineCursor(const QString& path) : file_(path) {}

std::optional<QByteArrayView> FileLineCursor::next() {
  while (true) {
    if (const auto line = lines_.next()) return line;
    if (!read_block()) return std::nullopt;
  }
}

bool FileLineCursor::rewind() {
  block_.clear();
  whole_ = 0;
  at_end_ = false;
  lines_ = LineCursor(QByteArrayView());
  return !failed_ && file_.rewind();
}

bool FileLineCursor::read_block() {
  if (!file_.ok() || at_end_) return false;
  constexpr qsizetype kBlock = 64 * 1024;
  block_.remove(0, whole_);
  const qsizetype kept = block_.size();
  block_.resize(kept + kBlock);
  const qint64 got = file_.read(block_.data() + kept, kBlock);
  block_.resize(kept + std::max<qint64>(got, 0));
  if (got < 0 || (got == 0 && file_.ended_short())) {
    // What was read is not handed out as if it were the whole file.
    failed_ = true;
    lines_ = LineCursor(QByteArrayView());
    return false;
  }
  at_end_ = got == 0;
  // Whole lines end at the last line break; a CR last of all may yet be
  // followed by its LF, so its line waits for the next block.
  qsizetype end = block_.size();
  if (!at_end_) {
    if (end > 0 && block_[end - 1] == '\r') --end;
    while (end > 0 && block_[end - 1] != '\n' && block_[end - 1] != '\r') --end;
  }
  whole_ = end;
  lines_ = LineCursor(QByteArrayView(block_).first(whole_));
  return true;
}

std::optional<QStringList> read_lines(const QString& path, QString* error, qint64 limit) {
  const std::optional<QByteArray> bytes = read_file(path, error, limit);
  if (!bytes) return std::nullopt;
  return split_lines(decode_1252(*bytes));
}

namespace {

// Writable by its marks: the owner's write permission, and the system's own answer.
bool marked_writable(const QByteArray& name) {
  struct stat st {};
  return ::stat(name.constData(), &st) == 0 && (st.st_mode & S_IWUSR) && ::access(name.constData(), W_OK) == 0;
}

}  // namespace

bool folder_writable(const QString& dir) { return marked_writable(QFile::encodeName(dir)); }

bool may_write(const QString& path, QString* why) {
  const QFileInfo file(path);
  if (file.exists() && !marked_writable(QFile::encodeName(path))) {
    if (why) *why = QStringLiteral("%1 is read-only").arg(path);
    return false;
  }
  if (!folder_writable(file.absolutePath())) {
    if (why) *why = QStringLiteral("the folder %1 cannot be written").arg(file.absolutePath());
    return false;
  }
  return true;
}

namespace {

// "NAME.XXXXXX" beside the file NAME, as mkstemp names them, or Qt's own
// "qt_temp.XXXXXX".
bool left_temporary_name(const QByteArray& entry, const QByteArray& base) {
  const auto random_tail = [&entry](qsizetype from) {
    return entry.size() == from + 6 &&
           std::all_of(entry.begin() + from, entry.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  };
  return (entry.startsWith(base + '.') && random_tail(base.size() + 1)) ||
         (entry.startsWith("qt_temp.") && random_tail(8));
}

}  // namespace

void remove_left_temporaries(const QString& path) {
  const QFileInfo info(path);
  const QByteArray base = QFile::encodeName(info.fileName());
  DIR* dir = ::opendir(QFile::encodeName(info.absolutePath()).constData());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (!left_temporary_name(QByteArray(entry->d_name), base)) continue;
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

namespace {

// A fault point for tests of a writer killed half-way: a program started with
// SKYVANE_KILL_AFTER_STAGING naming a file (by its name alone or its whole
// path) ends at once when that file is written beside its place and not yet in it.
void kill_point(const QString& path) {
  static const QString named = qEnvironmentVariable("SKYVANE_KILL_AFTER_STAGING");
  if (!named.isEmpty() && (path == named || QFileInfo(path).fileName() == named)) ::raise(SIGKILL);
}

}  // namespace

StagedFile::StagedFile(const QString& path, const QByteArray& bytes, Flush flush) : path_(path) {
  ready_ = stage(bytes, flush);
}

bool StagedFile::failing(int cause, const char* what) {
  error_ = QStringLiteral("%1 cannot be %2: %3").arg(path_, QLatin1String(what), reason_of(cause));
  if (fd_ >= 0) {
    ::unlink(temp_.constData());
    ::close(fd_);
    fd_ = -1;
  }
  ready_ = false;
  return false;
}

bool StagedFile::stage(const QByteArray& bytes, Flush flush) {
  if (!may_write(path_, &error_)) return false;
  remove_left_temporaries(path_);
  const QByteArray target = QFile::encodeName(path_);
  // Locked as soon as it is made: a file that another writer's clean-up took
  // for a dead writer's in between is gone, and a new one is made.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temp_ = target + ".XXXXXX";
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
  kill_point(path_);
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
  if (::rename(temp_.constData(), QFile::encodeName(path_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be replaced: %2").arg(path_, reason_of(errno));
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
  if (::link(temp_.constData(), QFile::encodeName(path_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be made: %2").arg(path_, reason_of(errno));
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

bool write_bytes(const QString& path, const QByteArray& bytes, QString* error) {
  StagedFile staged(path, bytes);
  if (staged.commit()) return true;
  if (error) *error = staged.error();
  return false;
}

bool copy_file(const QString& from, const QString& to, QString* error, qint64 limit) {
  const std::optional<QByteArray> bytes = read_file(from, error, limit);
  return bytes && write_bytes(to, *bytes, error);
}

QByteArray encode_lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += encode_1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

bool write_lines(const QString& path, const QStringList& lines, QString* error) {
  return write_bytes(path, encode_lines(lines), error);
}

}  // namespace sv::text

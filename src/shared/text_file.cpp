#include "shared/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// Opens `f` for reading on a regular file; false with the reason. A pipe
// would hold a plain open until a writer came, so the open never waits; the
// type is then checked on the descriptor itself. A resource built into the
// program is never a pipe.
bool open_regular(QFile& f, const QString& path, QString* why) {
  if (path.startsWith(u':')) {
    f.setFileName(path);
    if (f.open(QIODevice::ReadOnly)) return true;
    *why = f.errorString();
    return false;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = QString::fromLocal8Bit(strerror(errno));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *why = S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a file");
    return false;
  }
  if (f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  *why = f.errorString();
  return false;
}

}  // namespace

std::optional<QByteArray> read_file(const QString& path, QString* error) {
  QFile f;
  QString why;
  if (open_regular(f, path, &why)) {
    QByteArray bytes = f.readAll();
    if (f.error() == QFileDevice::NoError) return bytes;
    why = f.errorString();
  }
  if (error) *error = QStringLiteral("%1 cannot be read: %2").arg(path, why);
  return std::nullopt;
}

bool can_read(const QString& path) {
  QFile f;
  QString why;
  return open_regular(f, path, &why);
}

FileLineCursor::FileLineCursor(const QString& path) { ok_ = open_regular(file_, path, &error_); }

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
  return ok_ && file_.seek(0);
}

bool FileLineCursor::read_block() {
  if (!ok_ || at_end_) return false;
  constexpr qsizetype kBlock = 64 * 1024;
  block_.remove(0, whole_);
  const qsizetype kept = block_.size();
  block_.resize(kept + kBlock);
  const qint64 got = file_.read(block_.data() + kept, kBlock);
  block_.resize(kept + std::max<qint64>(got, 0));
  at_end_ = got <= 0;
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

std::optional<QStringList> read_lines(const QString& path) {
  const std::optional<QByteArray> bytes = read_file(path);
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

StagedFile::StagedFile(const QString& path, const QByteArray& bytes, Flush flush) : path_(path) {
  ready_ = stage(bytes, flush);
}

bool StagedFile::stage(const QByteArray& bytes, Flush flush) {
  if (!may_write(path_, &error_)) return false;
  // Every short write counts as a failure: a full disk must never leave a
  // truncated file in place of the old one.
  const QByteArray target = QFile::encodeName(path_);
  temp_ = target + ".XXXXXX";
  const auto fail = [&](int fd) {
    error_ = QStringLiteral("%1 cannot be written: %2").arg(path_, QString::fromLocal8Bit(strerror(errno)));
    if (fd >= 0) ::close(fd);
    ::unlink(temp_.constData());
    return false;
  };
  const int fd = ::mkstemp(temp_.data());
  if (fd < 0) return fail(-1);
  struct stat old {};
  ::fchmod(fd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(fd);
    p += n;
    left -= n;
  }
  if (flush == Flushed && ::fsync(fd) != 0) return fail(fd);
  if (::close(fd) != 0) return fail(-1);
  return true;
}

StagedFile::~StagedFile() {
  if (ready_) ::unlink(temp_.constData());
}

bool StagedFile::commit() {
  if (!ready_) return false;
  if (::rename(temp_.constData(), QFile::encodeName(path_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be replaced: %2").arg(path_, QString::fromLocal8Bit(strerror(errno)));
    return false;
  }
  ready_ = false;
  return true;
}

bool StagedFile::commit_new() {
  if (!ready_) return false;
  // A second name for the staged file is made only where no name is yet.
  if (::link(temp_.constData(), QFile::encodeName(path_).constData()) != 0) {
    error_ = QStringLiteral("%1 cannot be made: %2").arg(path_, QString::fromLocal8Bit(strerror(errno)));
    return false;
  }
  ::unlink(temp_.constData());
  ready_ = false;
  return true;
}

bool StagedFile::flush() {
  if (!ready_) return false;
  const int fd = ::open(temp_.constData(), O_RDONLY | O_CLOEXEC);
  bool flushed = fd >= 0 && ::fsync(fd) == 0;
  int cause = errno;
  // A descriptor is closed once, even when closing fails: another thread may
  // already have its number.
  if (fd >= 0 && ::close(fd) != 0 && flushed) {
    flushed = false;
    cause = errno;
  }
  if (flushed) return true;
  error_ = QStringLiteral("%1 cannot be written: %2").arg(path_, QString::fromLocal8Bit(strerror(cause)));
  ::unlink(temp_.constData());
  ready_ = false;
  return false;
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

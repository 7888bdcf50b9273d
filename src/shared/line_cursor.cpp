#include "shared/line_cursor.h"

#include <algorithm>

namespace sv::text {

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

QString line_too_long(const QString& path, qint64 line, qsizetype limit) {
  return QStringLiteral("%1 cannot be read: its line %2 is longer than the %3 bytes such a line may hold")
      .arg(path)
      .arg(line)
      .arg(limit);
}

bool lines_within(QByteArrayView bytes, qsizetype limit, const QString& path, QString* error) {
  LineCursor lines(bytes);
  qint64 number = 0;
  while (const auto line = lines.next()) {
    ++number;
    if (line->size() <= limit) continue;
    if (error) *error = line_too_long(path, number, limit);
    return false;
  }
  return true;
}

FileLineCursor::FileLineCursor(const QString& path, qint64 file_limit, qsizetype line_limit)
    : file_(path), file_limit_(file_limit), line_limit_(line_limit) {
  file_.within(file_limit_);
}

std::optional<QByteArrayView> FileLineCursor::next() {
  while (true) {
    if (const auto line = lines_.next()) {
      if (line->size() > line_limit_) {
        refuse_line();
        return std::nullopt;
      }
      ++handed_;
      return line;
    }
    if (!read_block()) return std::nullopt;
  }
}

void FileLineCursor::refuse_line() {
  error_ = line_too_long(file_.path(), handed_ + 1, line_limit_);
  failed_ = true;
  lines_ = LineCursor(QByteArrayView());
}

bool FileLineCursor::rewind() {
  block_.clear();
  whole_ = 0;
  handed_ = 0;
  at_end_ = false;
  lines_ = LineCursor(QByteArrayView());
  // A file that cannot go back to its start has failed: the reading that
  // follows ends at once, and is never taken for the whole file.
  if (!failed_ && !file_.rewind()) failed_ = true;
  return !failed_;
}

bool FileLineCursor::read_block() {
  if (!file_.ok() || at_end_ || failed_) return false;
  constexpr qsizetype kBlock = 64 * 1024;
  block_.remove(0, whole_);
  const qsizetype kept = block_.size();
  block_.resize(kept + kBlock);
  const qint64 got = file_.read(block_.data() + kept, kBlock);
  block_.resize(kept + std::max<qint64>(got, 0));
  if (got < 0 || (got == 0 && file_.ended_short()) || !file_.within(file_limit_)) {
    // What was read is not handed out as if it were the whole file.
    failed_ = true;
    lines_ = LineCursor(QByteArrayView());
    return false;
  }
  at_end_ = got == 0;
  // Whole lines end at the last line break; a CR last of all may yet be
  // followed by its LF, so its line waits for the next block. What was kept
  // from the last block holds no line break but such a CR at its end, so
  // only the new bytes are searched: a long line costs no more than its length.
  qsizetype end = block_.size();
  if (!at_end_) {
    if (end > 0 && block_[end - 1] == '\r') --end;
    const qsizetype kept_from = std::max<qsizetype>(kept - 1, 0);
    const char* const bytes = block_.constData();
    while (end > kept_from && bytes[end - 1] != '\n' && bytes[end - 1] != '\r') --end;
    if (end == kept_from) end = 0;
  }
  whole_ = end;
  // A partial line already past the limit is refused before more is read.
  if (whole_ == 0 && block_.size() - 1 > line_limit_) {
    refuse_line();
    return false;
  }
  lines_ = LineCursor(QByteArrayView(block_).first(whole_));
  return true;
}

}  // namespace sv::text

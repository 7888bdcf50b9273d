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

}  // namespace sv::text

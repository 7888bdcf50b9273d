/*
 * Splits a profile file's bytes into lines, each keeping its own ending, so that bytes() can
 * rebuild the file exactly. find_section locates a section by its header and reports where the
 * next header begins. value, write_string and write_section look only within that span. Edits
 * change or insert entries in lines_ and leave every other line as it was.
 */
#include "platform/private_profile.h"

#include "shared/text_file.h"

namespace sv {

namespace {

// The name inside "[...]" of a header line, or nothing.
std::optional<QString> header_name(const QByteArray& line) {
  // Blanks around the brackets are ignored and the name ends at the first "]", so "[Main] ; x"
  // names Main and "[A]B]" names A; a lone "[" is no header.
  const QByteArray t = line.trimmed();
  if (!t.startsWith('[')) return std::nullopt;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return std::nullopt;
  return text::decode_1252(t.mid(1, close - 1)).trimmed();
}

// The key of an entry line ("key=value"), or nothing for comments and other lines.
std::optional<QString> entry_key(const QByteArray& line) {
  const QByteArray t = line.trimmed();
  // Lines starting with ';' are comments; header lines never reach here, since callers scan only
  // between a header and the next one.
  if (t.isEmpty() || t.startsWith(';')) return std::nullopt;
  const qsizetype eq = t.indexOf('=');
  if (eq < 0) return std::nullopt;
  // The key ends at the first '=', so "a=b=c" has key "a", and value() returns "b=c".
  return text::decode_1252(t.left(eq)).trimmed();
}

// " Main " and "MAIN" name the same section or key.
bool same_name(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

// Ends a line at CR LF, at a lone CR or at a lone LF: "a\r\n\rb" gives "a"+"\r\n", ""+"\r" and "b"
// with no ending. A final ending adds no empty line ("a\n" is one line), and empty bytes give no
// lines.
PrivateProfile::PrivateProfile(QByteArray bytes) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype i = start;
    while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') ++i;
    Line line{bytes.mid(start, i - start), {}};
    if (i < bytes.size()) {
      // A CR that is the last byte is an ending of length 1.
      const qsizetype len = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
      line.end = bytes.mid(i, len);
      i += len;
    }
    lines_.append(line);
    start = i;
  }
}

std::optional<PrivateProfile> PrivateProfile::read(const QString& path, QString* error) {
  // A missing file is an empty profile, not an error; a failed read gives nothing, and the reason
  // is left to read_file through `error`.
  if (text::missing(path)) return PrivateProfile();
  std::optional<QByteArray> bytes = text::read_file(path, error);
  if (!bytes) return std::nullopt;
  return PrivateProfile(std::move(*bytes));
}

QByteArray PrivateProfile::bytes() const {
  QByteArray out;
  // Each line's own ending is kept, so untouched input comes back byte for byte.
  for (const Line& l : lines_) out += l.text + l.end;
  return out;
}

// A section written twice is listed twice.
QStringList PrivateProfile::sections() const {
  QStringList out;
  for (const Line& l : lines_)
    if (auto name = header_name(l.text)) out.append(*name);
  return out;
}

// The first matching header wins, so a later section of the same name is never read or written;
// `end` is the next header's index, or the line count.
int PrivateProfile::find_section(const QString& section, int* end) const {
  for (int i = 0; i < lines_.size(); ++i) {
    const auto name = header_name(lines_[i].text);
    if (!name || !same_name(*name, section)) continue;
    int j = i + 1;
    while (j < lines_.size() && !header_name(lines_[j].text)) ++j;
    *end = j;
    return i;
  }
  *end = -1;
  return -1;
}

std::optional<QString> PrivateProfile::value(const QString& section, const QString& key) const {
  int end = 0;
  const int head = find_section(section, &end);
  if (head < 0) return std::nullopt;
  // The first entry with the key wins; comments and lines without '=' are passed over.
  for (int i = head + 1; i < end; ++i) {
    const auto k = entry_key(lines_[i].text);
    if (k && same_name(*k, key)) {
      const QByteArray& t = lines_[i].text;
      // Everything after the first '=' is the value, blanks trimmed.
      return text::decode_1252(t.mid(t.indexOf('=') + 1)).trimmed();
    }
  }
  return std::nullopt;
}

// New lines take the ending the file already uses; a new file gets CR LF.
QByteArray PrivateProfile::line_end() const {
  // The first line that has an ending sets the style. A file of one line without an ending has
  // none, so it gets CR LF.
  for (const Line& l : lines_)
    if (!l.end.isEmpty()) return l.end;
  return QByteArrayLiteral("\r\n");
}

void PrivateProfile::append_section(const QString& section, const QStringList& lines) {
  const QByteArray eol = line_end();
  // The last line may lack an ending; it gets one so that the new header does not run onto it.
  if (!lines_.isEmpty() && lines_.last().end.isEmpty()) lines_.last().end = eol;
  // A blank line keeps the new section apart from the one before it.
  if (!lines_.isEmpty() && !lines_.last().text.trimmed().isEmpty()) lines_.append({QByteArray(), eol});
  // The section name is written as given, not trimmed.
  lines_.append({'[' + text::encode_1252(section) + ']', eol});
  for (const QString& l : lines) lines_.append({text::encode_1252(l), eol});
}

void PrivateProfile::write_string(const QString& section, const QString& key, const QString& value) {
  // The entry is built from key and value as passed, so the key keeps the caller's case.
  const QString entry = key + u'=' + value;
  int end = 0;
  const int head = find_section(section, &end);
  if (head < 0) return append_section(section, {entry});
  // Starting at the header puts a key into a section without entries right under its header.
  // Otherwise the key follows the last entry: in "[A]", "x=1", ";note", the new key goes before
  // ";note".
  int last_entry = head;
  for (int i = head + 1; i < end; ++i) {
    const auto k = entry_key(lines_[i].text);
    if (!k) continue;
    if (same_name(*k, key)) {
      // Only the text changes; the line keeps its ending, and later duplicates of the key stay.
      lines_[i].text = text::encode_1252(entry);
      return;
    }
    last_entry = i;
  }
  const QByteArray eol = line_end();
  // The last entry may be the file's last line, with no ending.
  if (lines_[last_entry].end.isEmpty()) lines_[last_entry].end = eol;
  lines_.insert(last_entry + 1, {text::encode_1252(entry), eol});
}

void PrivateProfile::write_section(const QString& section, const QStringList& lines) {
  int end = 0;
  const int head = find_section(section, &end);
  // A missing section is added at the end with `lines` as its body.
  if (head < 0) return append_section(section, lines);
  // The blank lines before the next section keep it apart from this one.
  int keep_from = end;
  while (keep_from > head + 1 && lines_[keep_from - 1].text.trimmed().isEmpty()) --keep_from;
  const QByteArray eol = line_end();
  QList<Line> body;
  for (const QString& l : lines) body.append({text::encode_1252(l), eol});
  // A header that ends the file gains an ending only when a body follows it.
  if (lines_[head].end.isEmpty() && !body.isEmpty()) lines_[head].end = eol;
  lines_.remove(head + 1, keep_from - head - 1);
  // The body goes in, in order, right under the header.
  for (int i = 0; i < body.size(); ++i) lines_.insert(head + 1 + i, body[i]);
}

}  // namespace sv

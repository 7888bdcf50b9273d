#include "shared/codec_1252.h"

#include <optional>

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

}  // namespace sv::text

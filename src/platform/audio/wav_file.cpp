/*
 * Reads and writes 16-bit PCM WAV files. read_format walks the RIFF chunks through a supplied
 * reader, so read_wav can parse a file loaded whole while wav_length_ms reads only the headers
 * from disk. write_wav emits a fixed 44-byte header followed by the samples.
 */
#include "platform/audio/wav_file.h"

#include "shared/readable_file.h"
#include "shared/text_file.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace sv {

namespace {

struct Format {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  qint64 data_offset = -1;
  qint64 data_size = 0;
};

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

// Walks the RIFF chunks up to the data chunk, reading no more than the chunk
// headers through `read_at(at, n)` (up to `n` bytes from `at`, fewer at the
// end). espeak-ng writes a data size of 0x7ffff000 when it streams, so the
// size is clamped to what the file holds.
template <typename ReadAt>
std::optional<Format> read_format(qint64 file_size, ReadAt read_at) {
  const QByteArray head = read_at(0, 12);
  // The first 12 bytes must be RIFF, a size, then WAVE; the loop starts at the first chunk header
  // after them.
  if (head.size() < 12 || memcmp(head.data(), "RIFF", 4) != 0 || memcmp(head.data() + 8, "WAVE", 4) != 0) return {};
  Format f;
  qint64 at = 12;
  while (at + 8 <= file_size) {
    const QByteArray chunk = read_at(at, 8);
    if (chunk.size() < 8) return {};
    const quint32 size = le32(chunk.data() + 4);
    at += 8;
    if (memcmp(chunk.data(), "fmt ", 4) == 0) {
      // Only the 16 bytes up to bits per sample are read; an fmt chunk shorter than that fails.
      const QByteArray fmt = size < 16 ? QByteArray() : read_at(at, 16);
      if (fmt.size() < 16) return {};
      if (le16(fmt.data()) != 1) return {};  // PCM only
      f.channels = le16(fmt.data() + 2);
      f.rate = static_cast<int>(le32(fmt.data() + 4));
      f.bits = le16(fmt.data() + 14);
    } else if (memcmp(chunk.data(), "data", 4) == 0) {
      f.data_offset = at;
      // With 0x7ffff000 in the header and 1000 bytes after it, data_size becomes 1000.
      f.data_size = std::min<qint64>(size, file_size - at);
      break;
    }
    // Chunks are padded to even length: a 5-byte chunk advances 8 + 5 + 1 bytes.
    at += qint64(size) + (size & 1);
  }
  // An fmt chunk that is missing or comes after data leaves bits at 0 and fails here.
  if (f.data_offset < 0 || f.bits != 16 || f.channels < 1 || f.rate < 1) return {};
  return f;
}

// Up to `n` bytes of the file from byte `at` on; fewer at the end or when a read fails.
QByteArray read_at(text::ReadableFile& file, qint64 at, qint64 n) {
  QByteArray bytes(n, Qt::Uninitialized);
  qint64 got = 0;
  if (file.seek(at))
    for (qint64 step = 0; got < n && (step = file.read(bytes.data() + got, n - got)) > 0;) got += step;
  bytes.truncate(got);
  return bytes;
}

}  // namespace

int WavAudio::length_ms() const {
  if (rate <= 0 || channels <= 0) return 0;
  // 7717 mono samples at 22050 Hz give 7717000 / 22050 = 349 ms, rounded down.
  return static_cast<int>(samples.size() / channels * 1000LL / rate);
}

double WavAudio::rms() const {
  if (samples.isEmpty()) return 0;
  double sum = 0;
  for (qint16 s : samples) sum += double(s) * s;
  // Dividing by 32768 puts a full-scale signal close to 1.
  return std::sqrt(sum / samples.size()) / 32768.0;
}

std::optional<WavAudio> read_wav(const QString& path) {
  const std::optional<QByteArray> file = text::read_file(path, nullptr, text::kLargeLimit);
  if (!file) return {};
  const auto f = read_format(file->size(), [&file](qint64 at, qint64 n) { return file->mid(at, n); });
  if (!f) return {};
  const QByteArrayView data = QByteArrayView(*file).sliced(f->data_offset, f->data_size);
  WavAudio audio;
  audio.rate = f->rate;
  audio.channels = f->channels;
  // An odd data size drops its last byte.
  audio.samples.resize(data.size() / 2);
  for (qsizetype i = 0; i < audio.samples.size(); ++i)
    audio.samples[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i);
  return audio;
}

int wav_length_ms(const QString& path) {
  text::ReadableFile file(path);
  const auto f = read_format(file.size(), [&file](qint64 at, qint64 n) { return read_at(file, at, n); });
  if (!f) return -1;
  // 44100 data bytes, mono at 22050 Hz, give 22050 frames and 1000 ms; -1 means the file is not
  // such a WAV.
  const qint64 frames = f->data_size / (2 * f->channels);
  return static_cast<int>(frames * 1000 / f->rate);
}

bool write_wav(const QString& path, const WavAudio& audio, QString* error) {
  const quint32 data_size = static_cast<quint32>(audio.samples.size() * 2);
  QByteArray bytes(44, '\0');
  char* h = bytes.data();
  memcpy(h, "RIFF", 4);
  qToLittleEndian<quint32>(36 + data_size, h + 4);
  memcpy(h + 8, "WAVEfmt ", 8);
  qToLittleEndian<quint32>(16, h + 16);
  qToLittleEndian<quint16>(1, h + 20);
  qToLittleEndian<quint16>(static_cast<quint16>(audio.channels), h + 22);
  qToLittleEndian<quint32>(static_cast<quint32>(audio.rate), h + 24);
  // Byte rate and block align for 16-bit samples: mono at 22050 Hz gives 44100 and 2.
  qToLittleEndian<quint32>(static_cast<quint32>(audio.rate * audio.channels * 2), h + 28);
  qToLittleEndian<quint16>(static_cast<quint16>(audio.channels * 2), h + 32);
  qToLittleEndian<quint16>(16, h + 34);
  memcpy(h + 36, "data", 4);
  qToLittleEndian<quint32>(data_size, h + 40);
  bytes.resize(44 + data_size);
  for (qsizetype i = 0; i < audio.samples.size(); ++i)
    qToLittleEndian<qint16>(audio.samples[i], bytes.data() + 44 + 2 * i);

  return text::write_bytes(path, bytes, error);
}

}  // namespace sv

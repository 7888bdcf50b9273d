#include "gpsatc/career_file.h"

#include "gpsatc/career_lock.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFileInfo>

namespace sv {

namespace {
// Fixed for every writer and reader of the file: a career scrambled with
// another constant cannot be read. Scrambling draws nothing from the shared
// random generator: no byte would depend on the draws.
constexpr char kScrambleByte = 0x5A;

constexpr int kRecordLines = 11;

QString plain(int32_t n) { return num::str(n); }
QString field(int32_t n) { return num::str_field(n); }

// The career file's bytes; a link whose file is not there says so.
std::optional<QByteArray> read_career_bytes(const QString& path, QString* reason) {
  const QFileInfo info(path);
  if (info.isSymLink() && !info.exists()) {
    *reason = QStringLiteral("%1 cannot be read: it is a link to %2, which is not there").arg(path, info.symLinkTarget());
    return std::nullopt;
  }
  return text::read_file(path, reason);
}

}  // namespace

CareerRecord new_career_record(const QString& pilot_name) {
  CareerRecord r;
  r.PilotName = pilot_name;
  r.SegmentsLeft = 100;
  r.Salary = QStringLiteral("16000");
  r.RatingText = QLatin1String(kFirstRatingText);
  return r;
}

QString pilot_name_problem(const QString& name) {
  for (QChar c : name)
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("A pilot name must be one line: it cannot hold a line break, a tab or another control "
                            "character.");
  if (const QString outside = text::outside_1252(name); !outside.isEmpty())
    return QStringLiteral("A pilot name cannot hold %1: the career file keeps only the characters of the Windows-1252 "
                          "code page (Western European letters).")
        .arg(outside);
  return {};
}

QStringList career_lines(const CareerRecord& r, CareerWriter writer) {
  const auto avg = writer == CareerWriter::StartCareer ? plain : field;
  const auto count = writer == CareerWriter::Review ? field : plain;
  QStringList lines{r.PilotName};
  for (int32_t a : r.Avg) lines.append(avg(a));
  lines << count(r.SegmentsLeft) << r.Salary << r.RatingText << plain(r.LifetimeSegments) << count(r.PeriodFlights);
  return lines;
}

std::optional<CareerRecord> parse_career_lines(const QStringList& lines) {
  if (lines.size() < kRecordLines) return std::nullopt;
  std::array<int32_t, kRecordLines> n{};
  for (int i : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
    const std::optional<double> v = num::leading(lines[i]);
    if (!v) return std::nullopt;
    n[i] = num::cint(*v);
  }
  CareerRecord r;
  r.PilotName = lines[0];
  for (int row = 0; row < kRatingRows; ++row) r.Avg[row] = n[1 + row];
  r.SegmentsLeft = n[6];
  r.Salary = lines[7];
  r.RatingText = lines[8];
  r.LifetimeSegments = n[9];
  r.PeriodFlights = n[10];
  // The averages are divided by one flight more than this: it is never negative.
  if (r.PeriodFlights < 0) return std::nullopt;
  return r;
}

QByteArray scramble(const QByteArray& bytes, const QByteArray& old) {
  QByteArray out = old.size() > bytes.size() ? old : QByteArray(bytes.size(), '\0');
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = static_cast<char>(bytes[i] ^ kScrambleByte);
  return out;
}

bool career_file_readable(const ProgramFolder& folder) {
  return text::can_read(folder.path(QLatin1String(kCareerFile)));
}

CareerRead DecodeCareerFile(const ProgramFolder& folder) {
  CareerRead read;
  const QString path = folder.path(QLatin1String(kCareerFile));
  // A link to a career on a disk that is not there is a career all the same.
  if (text::missing(path)) return read;
  const std::optional<QByteArray> bytes = read_career_bytes(path, &read.reason);
  if (!bytes) {
    read.status = CareerRead::Unreadable;
    return read;
  }
  const QStringList lines = text::split_lines(text::decode_1252(scramble(*bytes)));
  const std::optional<CareerRecord> record = parse_career_lines(lines);
  read.status = record ? CareerRead::Ok : CareerRead::Damaged;
  if (record) read.record = *record;
  if (!record && lines.size() < kRecordLines)
    read.reason = QStringLiteral("it ends after %1 of the %2 lines of a career record").arg(lines.size()).arg(kRecordLines);
  return read;
}

CareerWrite EncodeCareerFile(const CareerLock& lock, const CareerRecord& record, CareerWriter writer, bool backup) {
  const ProgramFolder& folder = lock.folder();
  const QString dat = folder.path(QLatin1String(kCareerFile));
  const QString bak = folder.path(QLatin1String(kCareerBackup));
  CareerWrite result;
  const auto failed = [&result](const char* file, const QString& reason) {
    result.file = QLatin1String(file);
    result.reason = reason;
    return result;
  };

  if (!lock.held()) return failed(kCareerFile, lock.reason());
  QByteArray old;
  if (!text::missing(dat)) {
    QString reason;
    const std::optional<QByteArray> bytes = read_career_bytes(dat, &reason);
    if (!bytes) return failed(kCareerFile, reason);
    old = *bytes;
  }
  std::optional<text::StagedFile> staged_bak;
  if (backup) {
    // Only the record itself waits for the disk: a crash may cost the spare
    // copy, never the record.
    staged_bak.emplace(bak, old, text::StagedFile::Unflushed);
    if (!staged_bak->ready()) return failed(kCareerBackup, staged_bak->error());
  }
  text::StagedFile staged_dat(dat, scramble(text::encode_lines(career_lines(record, writer)), old));
  if (!staged_dat.ready()) return failed(kCareerFile, staged_dat.error());
  // Both are written out; the backup goes into place first, so a career file
  // that could not be replaced still has its copy.
  if (staged_bak && !staged_bak->commit()) return failed(kCareerBackup, staged_bak->error());
  if (!staged_dat.commit()) return failed(kCareerFile, staged_dat.error());
  result.ok = true;
  return result;
}

QString career_read_message(const CareerRead& read) {
  switch (read.status) {
    case CareerRead::Ok:
      return {};
    case CareerRead::Missing:
      return QStringLiteral("There is no career file %1. Start a career in the Pilot Log-in first.")
          .arg(QLatin1String(kCareerFile));
    case CareerRead::Unreadable:
      return QStringLiteral("The career cannot be read: %1.").arg(read.reason);
    case CareerRead::Damaged:
      break;
  }
  // A file cut short says so; any other is not a career record.
  const QString what = read.reason.isEmpty() ? QStringLiteral("it does not hold a whole career record") : read.reason;
  return QStringLiteral("The career file %1 is damaged: %2. Nothing was changed.").arg(QLatin1String(kCareerFile), what);
}

QString career_write_message(const CareerWrite& write, const QString& consequence) {
  return QStringLiteral("The career could not be saved, %1 was not written: %2. %3")
      .arg(write.file, write.reason, consequence);
}

}  // namespace sv

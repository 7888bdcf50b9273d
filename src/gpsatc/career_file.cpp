#include "gpsatc/career_file.h"

#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFile>

namespace sv {

namespace {
// Fixed for every writer and reader of the file: a career scrambled with
// another constant cannot be read. Scrambling draws nothing from the shared
// random generator: no byte would depend on the draws.
constexpr char kScrambleByte = 0x5A;
}  // namespace

bool scramble_file(const QString& in, const QString& out) {
  QFile source(in);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray plain = source.readAll();
  QByteArray result;
  if (QFile old(out); old.open(QIODevice::ReadOnly)) result = old.readAll();
  if (result.size() < plain.size()) result.resize(plain.size());
  for (qsizetype i = 0; i < plain.size(); ++i) result[i] = static_cast<char>(plain[i] ^ kScrambleByte);
  return text::write_bytes(out, result);
}

QStringList new_career_record(const QString& pilot_name) {
  return {pilot_name,
          QStringLiteral("0"),
          QStringLiteral("0"),
          QStringLiteral("0"),
          QStringLiteral("0"),
          QStringLiteral("0"),
          QStringLiteral("100"),
          QStringLiteral("16000"),
          QStringLiteral("No rating has been given to you yet. You will be evaluated after your first 100 flight "
                         "segments."),
          QStringLiteral("0"),
          QStringLiteral("0")};
}

bool start_career(const ProgramFolder& folder, const QString& pilot_name) {
  const QString work = folder.path(kCareerWork);
  const bool ok = text::write_lines(work, new_career_record(pilot_name)) && scramble_file(work, folder.path(kCareerFile));
  QFile::remove(work);
  return ok;
}

}  // namespace sv

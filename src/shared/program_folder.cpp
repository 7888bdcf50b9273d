#include "shared/program_folder.h"

#include "shared/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <vector>

namespace sv {

namespace {
const QString kShippedHome = QStringLiteral(":/data/home");

QByteArray file_bytes(const QString& path) { return text::read_file(path).value_or(QByteArray()); }
}  // namespace

QByteArray checklist_digest(const QByteArray& checklist) {
  return QCryptographicHash::hash(checklist, QCryptographicHash::Sha256).toHex();
}

// Held absolute: file names the user gives are joined to it, and a relative
// folder would be joined twice.
ProgramFolder::ProgramFolder(QString dir) : dir_(QDir(dir).absolutePath()) {}

QString ProgramFolder::choose(const QStringList& args) {
  for (qsizetype i = 0; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--home")) return args[i + 1];
  const QString env = qEnvironmentVariable("SKYVANE_HOME");
  if (!env.isEmpty()) return env;
  const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
  const QString base = data_home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data_home;
  return base + QStringLiteral("/skyvane98");
}

QStringList ProgramFolder::without_home(const QStringList& args) {
  QStringList rest;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--home") && i + 1 < args.size()) {
      ++i;
      continue;
    }
    rest.append(args[i]);
  }
  return rest;
}

QString ProgramFolder::path(const QString& name) const { return dir_ + u'/' + name; }

bool ProgramFolder::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

bool ProgramFolder::writable() const { return text::folder_writable(dir_); }

QString ProgramFolder::read_only_text() const {
  return QStringLiteral("The program folder %1 cannot be written.").arg(QDir::toNativeSeparators(dir_));
}

bool ProgramFolder::checklist_as_given() const {
  const QString given = path(QLatin1String(kGivenChecklistFile));
  if (!QFileInfo(given).isFile() || !QFileInfo(path(QLatin1String(kChecklistFile))).isFile()) return false;
  return file_bytes(given).trimmed() == checklist_digest(file_bytes(path(QLatin1String(kChecklistFile))));
}

bool ProgramFolder::prepare(QString* error) const {
  if (!QDir().mkpath(dir_)) {
    if (error) *error = QStringLiteral("The program folder %1 cannot be made.").arg(dir_);
    return false;
  }
  // A folder that takes no new file (a shared install) is used as it stands.
  if (!writable()) return true;
  // Every missing file is written beside its place first (readable by all,
  // writable by the user), then all are flushed together, and each takes its
  // name: flushed one after the other, a new folder's files waited on the
  // disk once each.
  struct Copy {
    QString relative;
    std::unique_ptr<text::StagedFile> file;
  };
  std::vector<Copy> copies;
  std::unique_ptr<text::StagedFile> digest;  // the checklist as shipped
  QDirIterator it(kShippedHome, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString relative = from.mid(kShippedHome.size() + 1);
    const QString to = path(relative);
    if (QFileInfo::exists(to)) continue;
    QDir().mkpath(QFileInfo(to).absolutePath());
    const std::optional<QByteArray> read = text::read_file(from, nullptr, text::kLargeLimit);
    if (!read) continue;
    const QByteArray& bytes = *read;
    copies.push_back({relative, std::make_unique<text::StagedFile>(to, bytes, text::StagedFile::Unflushed)});
    if (relative == QLatin1String(kChecklistFile))
      digest = std::make_unique<text::StagedFile>(path(QLatin1String(kGivenChecklistFile)), checklist_digest(bytes),
                                                  text::StagedFile::Unflushed);
  }
  std::vector<text::StagedFile*> staged;
  for (const Copy& c : copies)
    if (c.file->ready()) staged.push_back(c.file.get());
  if (digest && digest->ready()) staged.push_back(digest.get());
  text::flush_together(staged);
  for (const Copy& c : copies)
    if (c.file->commit_new() && c.relative == QLatin1String(kChecklistFile) && digest) digest->commit();
  return true;
}

}  // namespace sv

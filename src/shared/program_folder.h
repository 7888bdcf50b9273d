#pragma once
// The program folder: every file the program reads or writes by bare name lives
// here. The program never changes its working folder; it asks this object.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sv {

// The pilot's checklist items, one a line; an update keeps the pilot's own.
inline constexpr auto kChecklistFile = "check.txt";
// Beside it, the digest of the checklist the folder was last given (by its
// first start or by an update): a checklist that still matches it is not the
// pilot's own.
inline constexpr auto kGivenChecklistFile = ".check.txt.given";
QByteArray checklist_digest(const QByteArray& checklist);

class ProgramFolder {
 public:
  explicit ProgramFolder(QString dir);

  // The folder chosen by "--home DIR" among the arguments, else $SKYVANE_HOME,
  // else the per-user data folder (~/.local/share/skyvane98).
  static QString choose(const QStringList& args);
  // The arguments without "--home DIR".
  static QStringList without_home(const QStringList& args);

  const QString& dir() const { return dir_; }
  QString path(const QString& name) const;
  bool exists(const QString& name) const;
  // The folder takes new files: false for a shared install or a folder marked read-only.
  bool writable() const;
  // "The program folder DIR cannot be written." for the messages of what that stops.
  QString read_only_text() const;

  // The checklist is the one the folder was given, unchanged.
  bool checklist_as_given() const;

  // Makes the folder when missing and copies every shipped start file that the
  // folder lacks; files already there are never touched, and a folder that
  // cannot be written is left as it is. False with a reason when the folder
  // cannot be made.
  bool prepare(QString* error = nullptr) const;

 private:
  QString dir_;
};

}  // namespace sv

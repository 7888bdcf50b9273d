/*
 * Checks that the path names an executable file, then starts it detached with its arguments,
 * returning a reason when it cannot.
 */
#include "platform/process_starter.h"

#include <QFileInfo>
#include <QProcess>

namespace sv {

bool DetachedProcessStarter::start(const QString& program, const QStringList& arguments, QString* error) {
  const QFileInfo file(program);
  if (!file.isFile() || !file.isExecutable()) {
    if (error) *error = QStringLiteral("%1 is not a program that can be started").arg(program);
    return false;
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  // The program runs in the folder that holds it.
  process.setWorkingDirectory(file.absolutePath());
  if (process.startDetached()) return true;
  if (error) *error = QStringLiteral("%1 cannot be started: %2").arg(program, process.errorString());
  return false;
}

}  // namespace sv

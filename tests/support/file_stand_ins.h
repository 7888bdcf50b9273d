#pragma once
// What is not a whole file, put where a file is (the file goes first): a
// "pipe", a "folder", a link to "/dev/zero" (never ends) or a "device" (a
// link to /dev/null, which reads as empty).
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace sv::test {

inline bool put_stand_in(const QString& path, const QString& kind) {
  QFile::remove(path);
  if (kind == u"pipe") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  if (kind == u"folder") return QDir().mkdir(path);
  return QFile::link(kind == u"device" ? QStringLiteral("/dev/null") : kind, path);
}

}  // namespace sv::test

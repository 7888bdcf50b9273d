#pragma once
// One svdrive command line run on a program folder, with its exit status and
// the lines it printed (standard output, then errors); for tests that link
// the driver.
#include "driver/driver.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace sv::test {

struct DriverRun {
  int status = 0;
  QStringList lines;
};

inline DriverRun drive(const QTemporaryDir& home, const QStringList& args) {
  QString out_text, err_text;
  QTextStream out(&out_text), err(&err_text);
  DriverRun r;
  r.status = run_driver(QStringList{"--home", home.path()} + args, out, err);
  out.flush();
  err.flush();
  r.lines = (out_text + err_text).split(u'\n', Qt::SkipEmptyParts);
  return r;
}

// What follows "KEY " on each printed line that starts with it.
inline QStringList starting(const QStringList& lines, const QString& key) {
  QStringList out;
  for (const QString& l : lines)
    if (l.startsWith(key + u' ')) out << l.mid(key.size() + 1);
  return out;
}

}  // namespace sv::test

#pragma once
// Makes the reads of one file (named by its name alone or its whole path)
// fail as a failing disk fails (EIO) once `after` bytes of it have been read,
// while the guard lives: however a test ends, the reads are whole again.
#include "shared/readable_file.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <optional>

namespace sv::test {

class ReadFault {
 public:
  ReadFault(const QString& file, qint64 after) {
    fault() = {file, after};
    text::set_read_hook(&allows);
  }
  ~ReadFault() { text::set_read_hook(nullptr); }
  ReadFault(const ReadFault&) = delete;
  ReadFault& operator=(const ReadFault&) = delete;

 private:
  struct Fault {
    QString file;
    qint64 after = 0;
  };
  static Fault& fault() {
    static Fault f;
    return f;
  }
  static std::optional<qint64> allows(const QString& path, qint64 at, qint64 n) {
    const Fault& f = fault();
    if ((path != f.file && QFileInfo(path).fileName() != f.file) || at + n <= f.after) return std::nullopt;
    return std::max<qint64>(f.after - at, 0);
  }
};

// Makes the `nth` whole read of one file (1 the next) from now on fail at its
// first byte, once, while the guard lives: for a file that is read several
// times, where a reader must tell a failed read from an empty entry.
class NthReadFault {
 public:
  NthReadFault(const QString& path, int nth) {
    state() = {path, nth};
    text::set_read_hook(&allows);
  }
  ~NthReadFault() { text::set_read_hook(nullptr); }
  NthReadFault(const NthReadFault&) = delete;
  NthReadFault& operator=(const NthReadFault&) = delete;

 private:
  struct State {
    QString path;
    int reads_left = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static std::optional<qint64> allows(const QString& path, qint64 at, qint64) {
    State& s = state();
    if (path != s.path || at != 0 || s.reads_left <= 0 || --s.reads_left > 0) return std::nullopt;
    return 0;
  }
};

}  // namespace sv::test

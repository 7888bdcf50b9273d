#pragma once
// Faults on the reads of one file, each while its guard lives: however a test
// ends, the reads are whole again.
#include "shared/readable_file.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <optional>

namespace sv::test {

// Sets the read hook while it lives, and takes it away as it goes.
class ReadHookGuard {
 public:
  explicit ReadHookGuard(text::ReadHook hook) { text::set_read_hook(hook); }
  ~ReadHookGuard() { text::set_read_hook(nullptr); }
  ReadHookGuard(const ReadHookGuard&) = delete;
  ReadHookGuard& operator=(const ReadHookGuard&) = delete;
};

// Makes the reads of one file (named by its name alone or its whole path)
// fail as a failing disk fails (EIO) once `after` bytes of it have been read.
class ReadFault : ReadHookGuard {
 public:
  ReadFault(const QString& file, qint64 after) : ReadHookGuard(arm(file, after)) {}

 private:
  struct Fault {
    QString file;
    qint64 after = 0;
  };
  static Fault& fault() {
    static Fault f;
    return f;
  }
  // The fault is in place before the hook that reads it.
  static text::ReadHook arm(const QString& file, qint64 after) {
    fault() = {file, after};
    return &allows;
  }
  static std::optional<qint64> allows(const QString& path, qint64 at, qint64 n) {
    const Fault& f = fault();
    if ((path != f.file && QFileInfo(path).fileName() != f.file) || at + n <= f.after) return std::nullopt;
    return std::max<qint64>(f.after - at, 0);
  }
};

// Makes the `nth` whole read of one file (1 the next) from now on fail at its
// first byte, once: for a file that is read several times, where a reader
// must tell a failed read from an empty entry.
class NthReadFault : ReadHookGuard {
 public:
  NthReadFault(const QString& path, int nth) : ReadHookGuard(arm(path, nth)) {}

 private:
  struct State {
    QString path;
    int reads_left = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static text::ReadHook arm(const QString& path, int nth) {
    state() = {path, nth};
    return &allows;
  }
  static std::optional<qint64> allows(const QString& path, qint64 at, qint64) {
    State& s = state();
    if (path != s.path || at != 0 || s.reads_left <= 0 || --s.reads_left > 0) return std::nullopt;
    return 0;
  }
};

}  // namespace sv::test

#pragma once
// The process's peak memory (resident set), as the benchmarks report it.
#include <QFile>

namespace bench {

// The peak resident set in kB; -1 when it cannot be read.
inline long peak_rss_kb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Starts the peak over from the present size.
inline void reset_peak_rss() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace bench

/*
 * Keeps RecordingSimLink's call log: reads hand back the value the test set, and writes append
 * their name and arguments as one line of text.
 */
#include "recording_sim_link.h"

#include "shared/num.h"

namespace sv::test {

QStringList RecordingSimLink::writes(const QString& prefix) const {
  QStringList out;
  for (const QString& c : calls)
    if (c.startsWith(prefix)) out.append(c);
  return out;
}

double RecordingSimLink::read(const char* name, double value) {
  if (log_reads) calls.append(QLatin1String(name) + QStringLiteral("()"));
  return value;
}

int32_t RecordingSimLink::log(const char* name, std::initializer_list<double> args) {
  QStringList parts;
  for (double a : args) parts.append(num::str(a));
  // Arguments are joined with commas and no spaces; every write answers 1.
  calls.append(QLatin1String(name) + u'(' + parts.join(u',') + u')');
  return 1;
}

}  // namespace sv::test

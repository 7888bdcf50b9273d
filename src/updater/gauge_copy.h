#pragma once
// The panel gauge goes into the simulator's gauges folder, found through the
// registry. A failure never stops the update: the user is told to copy the
// gauge by hand.
#include <QString>

namespace sv {

class Registry;

struct GaugeCopyResult {
  bool ok = false;
  QString path;     // where the gauge went
  QString message;  // the manual-copy message when it did not
};

GaugeCopyResult copy_gauge_to_sim(const Registry& registry, const QString& from, const QString& prog_dir);

}  // namespace sv

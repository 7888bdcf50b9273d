#include "updater/gauge_copy.h"

#include "platform/app_registration.h"
#include "platform/folded_path.h"
#include "platform/registry.h"
#include "shared/text_file.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFileInfo>

namespace sv {

namespace {

QString manual_copy_message(const QString& prog_dir) {
  return QStringLiteral(
             "We attempted to locate your Flight Simulator\\Gauges directory and could not make the connection.  "
             "After installation of this update, make sure you copy the Skyvane 98 GPS gauge (svgps.gau) from ") +
         prog_dir + QStringLiteral(" to your Flight Simulator\\Gauges directory.");
}

}  // namespace

GaugeCopyResult copy_gauge_to_sim(const Registry& registry, const QString& from, const QString& prog_dir) {
  GaugeCopyResult result;
  const QString sim_dir = registry.value(kSimulatorSection, kSimulatorPathValue);
  if (is_simulator_folder(sim_dir)) {
    const QString gauges = entry_ignoring_case(sim_dir, "gauges");
    const QString target = entry_ignoring_case(gauges, kGaugeFile);
    // Through a temporary file and one rename over the old gauge, so a failure
    // at any step leaves it in place; nothing else in the simulator's folder
    // is touched, as none of it is ours.
    if (QFileInfo(gauges).isDir() && text::copy_file(QDir(from).filePath(kGaugeFile), target)) {
      result.ok = true;
      result.path = target;
      return result;
    }
  }
  result.message = manual_copy_message(prog_dir);
  return result;
}

}  // namespace sv

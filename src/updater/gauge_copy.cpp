#include "updater/gauge_copy.h"

#include "platform/app_registration.h"
#include "platform/folded_path.h"
#include "platform/registry.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace sv {

namespace {

QString manual_copy_message(const QString& prog_dir) {
  return QStringLiteral(
             "We attempted to locate your Flight Simulator\\Gauges directory and could not make the connection.  "
             "After installation of this update, make sure you copy the Skyvane 98 GPS gauge (svgps.gau) from ") +
         prog_dir + QStringLiteral(" to your Flight Simulator\\Gauges directory.");
}

// Replaces the gauge through a temporary name and one rename over the old
// file, so a failure at any step leaves the old gauge in place.
bool copy_over(const QString& source, const QString& target) {
  const QString temporary = target + ".new";
  QFile::remove(temporary);
  if (!QFile::copy(source, temporary)) return false;
  if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0) return true;
  QFile::remove(temporary);
  return false;
}

}  // namespace

GaugeCopyResult copy_gauge_to_sim(const Registry& registry, const QString& from, const QString& prog_dir) {
  GaugeCopyResult result;
  const QString sim_dir = registry.value(kSimulatorSection, kSimulatorPathValue);
  if (is_simulator_folder(sim_dir)) {
    const QString gauges = entry_ignoring_case(sim_dir, "gauges");
    const QString target = entry_ignoring_case(gauges, kGaugeFile);
    if (QFileInfo(gauges).isDir() && copy_over(QDir(from).filePath(kGaugeFile), target)) {
      result.ok = true;
      result.path = target;
      return result;
    }
  }
  result.message = manual_copy_message(prog_dir);
  return result;
}

}  // namespace sv

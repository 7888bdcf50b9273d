// svdrive: the program's logic headless, on simulated time.
#include "driver/driver.h"
#include "platform/fonts/shipped_fonts.h"

#include "shared/staged_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <csignal>
#include <memory>

namespace {

// For tests of a writer killed half-way: SKYVANE_KILL_AFTER_STAGING names a
// file (its name alone or its whole path), and the driver ends at once when
// that file is written beside its place and not yet in it.
QString kill_after_staging;

void kill_point(const QString& path) {
  if (path == kill_after_staging || QFileInfo(path).fileName() == kill_after_staging) ::raise(SIGKILL);
}

}  // namespace

int main(int argc, char** argv) {
  kill_after_staging = qEnvironmentVariable("SKYVANE_KILL_AFTER_STAGING");
  if (!kill_after_staging.isEmpty()) sv::text::set_staging_hook(&kill_point);
  // Painting a picture, laying out Get METAR's pages or a printout in its
  // fonts need the graphics side of Qt; without a display it works offscreen.
  bool paints = false;
  for (int i = 1; i < argc; ++i) {
    for (const char* word : {"--png", "get-metar", "metar-config", "browse", "print-plan"})
      paints = paints || qstrcmp(argv[i], word) == 0;
    paints = paints || qstrncmp(argv[i], "png=", 4) == 0;  // the planner's step
    paints = paints || qstrncmp(argv[i], "print=", 6) == 0;  // the plan editor's step
  }
  if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QCoreApplication> app =
      paints ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  if (paints) sv::use_shipped_fonts();
  QTextStream out(stdout);
  QTextStream err(stderr);
  return sv::run_driver(app->arguments().mid(1), out, err);
}

// Start-up of the program to a shown main window on a fresh program folder:
// prints the wall time and the peak memory of this one run.
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/qt_clock.h"
#include "platform/ui/widget_message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv) {
  QElapsedTimer wall;
  wall.start();
  QApplication app(argc, argv);
  QTemporaryDir home;
  sv::Program program(home.path(), std::make_unique<sv::QtClock>(), std::make_unique<sv::WidgetMessageBox>());
  if (!program.prepare()) return 1;
  sv::ZazWindow window(program);
  if (!window.load(QString())) return 1;
  QCoreApplication::processEvents();
  const qint64 ms = wall.elapsed();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("startup_ms=%lld peak_rss_kb=%ld\n", static_cast<long long>(ms), usage.ru_maxrss);
  return 0;
}

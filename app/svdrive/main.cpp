// svdrive: the program's logic headless, on simulated time.
#include "driver/driver.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return sv::run_driver(app.arguments().mid(1), out, err);
}

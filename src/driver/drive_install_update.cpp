// svdrive install-update: the update installer's windows on simulated time.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "updater/headless_install.h"

#include <QDir>

namespace sv {

int drive_install_update(Driven& d, const DriverArgs& args) {
  if (!args.has("from")) {
    d.out << "install-update needs --from DIR" << Qt::endl;
    return 2;
  }
  HeadlessInstallOptions options;
  options.from = QDir(args.text("from")).absolutePath();
  options.to = args.text("to");
  options.registry = args.text("registry");
  return run_headless_install(options, d.out);
}

}  // namespace sv

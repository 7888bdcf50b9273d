// The driver's command table.
#include "driver/driver.h"
#include "driver/driver_commands.h"

namespace sv {

const QList<DriverCommand>& driver_commands() {
  static const QList<DriverCommand> commands = {
      {"settings", "                      print the settings file as it would be written", drive_settings},
      {"sim", "--lat A --lon B --hdg H --alt FT --tas KT --seconds N [--target-hdg H] [--target-alt FT]\n"
              "                      fly the simulated aircraft for N simulated seconds",
       drive_sim},
  };
  return commands;
}

}  // namespace sv

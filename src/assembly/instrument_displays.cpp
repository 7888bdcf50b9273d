#include "assembly/instrument_displays.h"

#include "efis/ui/efis_windows.h"
#include "mainwin/program.h"
#include "mainwin/ui/instrument_windows.h"
#include "mainwin/ui/zaz_window.h"
#include "maps/ui/map_windows.h"

namespace sv {

void add_instrument_displays(Program& program, ZazWindow& main) {
  InstrumentWindows& instruments = *main.instruments();
  // Owned by the main window's instrument windows, so they go with the main window.
  new EfisWindows(program.ctx(), program.weather_tickers(), instruments.host(), &instruments);
  new MapWindows(program.ctx(), instruments.host(), &instruments);
}

}  // namespace sv

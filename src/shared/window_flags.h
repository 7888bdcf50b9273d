#pragma once
// Which windows are open or attached. Each window sets its own flag and tests
// the others before it opens, closes or takes the focus.
#include <QString>
#include <cstdint>

namespace sv {

struct WindowFlags {
  int16_t GpsOpen = 0;
  int16_t Attached = 0;
  QString PlannerOpen = "0";
  int16_t EfisOpen = 0;
  int16_t PanelEfisOpen = 0;
  int16_t SimWnd = 0;       // the simulator window's handle, held in 16 bits; 0 when not running
  int16_t AtcActive = 0;    // -1 while a voice-ATC flight runs
  int16_t BlueMarker = 0;   // 1: the gauge's alternative needle display
  bool TopmostState = false;  // the EFIS or map window was last made topmost
  int16_t SimEfisOn = 0;      // 1: the simulator's own EFIS display was switched on; outlives the windows
};

}  // namespace sv

#pragma once
// The settings, one member per key of the settings file "sv98.par", with the
// start values they hold before the file is read.
#include <QString>
#include <cstdint>
#include <optional>

namespace sv {

// Metric altitudes become feet as metres x 3.3 (not 3.28): the autopilot is
// sent metric holds this way, so whatever judges an altitude against a hold uses it too.
inline constexpr double kFeetPerMetre = 3.3;

struct Parms {
  int16_t SwitchDist = 5;      // waypoint switching distance, nm
  int16_t TransPeriods = 60;   // steps of a weather transition
  int32_t TransSecs = 1;       // seconds per transition step
  int16_t UnlimitedVis = 50;   // highest visibility sent, miles
  QString FSClouds = "0";      // FSClouds folder as read from the file: only a candidate (the probe decides)
  int16_t MaxTurb = 0;         // ceiling for every turbulence value sent (0 to 255)
  QString UOM = "U";           // "U" U.S., "M" metric, "F" metric with feet; a new folder starts with U.S.
  std::optional<int32_t> ETOP, ELFT, MTOP;  // window positions in twips, unset until a window stores one
  int32_t MLFT = 0;
  int32_t GTOP = 0;            // twips; held in 32 bits so wide desktops do not wrap them
  int32_t GLFT = 0;
  int16_t Wind = -1;           // -1: winds are sent to the simulator
  QString WindText;            // "True"/"False" twin of Wind
  int16_t Wayp = 2;            // region of the navigation database: 0 Americas, 1 Europe-Other, 2 All, 3 None
  QString AutoAct = "True";    // "True": bring the simulator to the front; "False": send it an activation
  QString AutoActText;         // twin of AutoAct
  QString Spec_GPS = "0";      // "0" floating GPS window, "1" inside the simulator, "2" panel gauge feed
  int16_t ATCon = 0;           // -1: ATC career mode
  QString ATConText;           // twin of ATCon
  int16_t ATC_Mask = 0;
  QString QSend;               // "True": a loaded plan is sent at once
  int16_t Efis = 0;
  int16_t AutoR = 0;
  int16_t FastScr = 0;
  int16_t Spec_Efis = 0;       // 0 windowed EFIS, 1 Special EFIS, 2 Panel EFIS
  int16_t Descend = 0;         // descent rate, feet per minute
  int16_t Minutes = 0;         // margin of the top-of-descent rule
  QString CustomDB;            // region pattern file in use, or "0"
  int16_t AutoF = 0;           // tune the active point's frequency
  int16_t Use_Nav = 0;         // 1 NAV1, 2 NAV2
  std::optional<int32_t> E2_TOP, E2_LFT, E2_HGT;
  int32_t E2_WTH = 0;
  int16_t Wind_C = 0;          // wind-corrected heading
  int16_t GPSWidth = 0;        // panel gauge size, mm
  int16_t SmartSw = 0;         // smart waypoint switching

  // Sets WindText, AutoActText and ATConText from their values.
  void set_twins();
  // An altitude hold in the UOM unit as the autopilot's feet; nothing when UOM names no unit.
  std::optional<double> hold_feet(double hold) const;
  // A region pattern file is named: an empty name (a file without the line) means none, as "0" does.
  bool region_file_in_use() const { return !CustomDB.isEmpty() && CustomDB != u"0"; }
};

}  // namespace sv

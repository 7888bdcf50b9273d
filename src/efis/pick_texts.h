#pragma once
// The one-line texts of the two EFIS windows inside the simulator: what a
// right-click pick shows (the object's type, name and frequency, then its
// distance and bearing), a weather station's one-line brief, and the Panel
// EFIS's summary of the active leg. Pure functions.
#include <QString>
#include <array>

namespace sv {

struct Parms;
struct WeatherRow;

using StoreText = std::array<QString, 3>;  // type letter, name, frequency or station

// Special EFIS: "VOR  " name " " frequency, "WAYPOINT " name, "NDB  " name " "
// frequency, "AIRPORT  " name; empty for any other type.
QString special_pick_text(const StoreText& entry);
// Panel EFIS: the name cut at 10, with " " and the frequency for a VOR or an
// NDB; empty for any other type.
QString panel_pick_text(const StoreText& entry);
// Whether a pick of this type shows its pick text for the pick's time.
bool shows_pick_text(const QString& type);

// " DIS:" and the distance, "@" and the bearing, each rounded half to even.
QString distance_text(double distance_nm, double bearing);

// "CLD1: SCT@1200  CLD2: OVC@3400  VIS:10": the layers above the station's
// ground (heights in metres for both metric settings) and the visibility, at
// most the unlimited visibility, in the settings' distance unit.
QString special_brief(const WeatherRow& row, int station_elevation_ft, const Parms& parms);

// The Panel EFIS's top line for the active leg: "KSEA  H:123  NM:45", the
// name cut at 11.
QString panel_summary(const QString& active, const QString& heading, const QString& distance);

}  // namespace sv

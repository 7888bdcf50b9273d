#pragma once
// The simulator link: every operation the program uses to read the aircraft
// and to write weather, autopilot targets and radios into the simulator, with
// the argument order, types and units of the link library it stands in for.
// Reads return 9991 (or 9992) for latitude and longitude when no simulator is
// connected; writes return a status that no caller tests. Every subsystem
// speaks it; the embedded aircraft (platform/sim_aircraft.h) implements it.
#include <cstdint>

namespace sv {

constexpr double kNotConnected = 9991.0;
constexpr double kNotConnectedAlt = 9992.0;

inline bool is_not_connected(double lat, double lon) {
  return lat == kNotConnected || lat == kNotConnectedAlt || lon == kNotConnected || lon == kNotConnectedAlt;
}

class SimLink {
 public:
  virtual ~SimLink() = default;

  // Aircraft state. Degrees signed (north, east positive), feet, knots, degrees true.
  virtual double get_curr_lat() = 0;
  virtual double get_curr_lon() = 0;
  virtual double get_alt() = 0;
  virtual double get_TAS() = 0;
  virtual double get_curr_hdg() = 0;
  virtual double get_MagVar() = 0;  // 0 to 360; 180 and above is a variation to the other side

  // Surface wind and three upper layers: knots, degrees (negative values occur), floors in feet.
  virtual double get_wind0Spd() = 0;
  virtual double get_wind1Spd() = 0;
  virtual double get_wind2Spd() = 0;
  virtual double get_wind3Spd() = 0;
  virtual double get_wind0Dir() = 0;
  virtual double get_wind1Dir() = 0;
  virtual double get_wind2Dir() = 0;
  virtual double get_wind3Dir() = 0;
  virtual double get_wind1Floor() = 0;
  virtual double get_wind2Floor() = 0;
  virtual double get_wind3Floor() = 0;

  // Autopilot targets: degrees, feet, knots, Mach, feet per minute.
  virtual int32_t upd_APHead(double heading) = 0;
  virtual int32_t upd_APAlt(double feet) = 0;
  virtual int32_t upd_APAirSpeed(double knots) = 0;
  virtual int32_t upd_APMachNumber(double mach) = 0;
  virtual int32_t upd_APVerticalSpeed(double fpm) = 0;

  // Radios: frequencies BCD-packed into a double (113.40 MHz is 0x1340 = 4928,
  // 350 kHz is 0x0350 = 848); course selectors in degrees.
  virtual int32_t upd_nav1(double bcd) = 0;
  virtual int32_t upd_nav2(double bcd) = 0;
  virtual int32_t upd_adf(double bcd) = 0;
  virtual int32_t upd_Nav1OBS(double course) = 0;
  virtual int32_t upd_Nav2OBS(double course) = 0;

  // Weather.
  virtual int32_t upd_temps(int32_t t0Alt, int32_t t0Deg, int32_t t1alt, int32_t t1Deg, int32_t t2Alt,
                            int32_t t2Deg, int32_t t3alt, int32_t t3Deg, double pressure_mb) = 0;
  virtual int32_t upd_visib(double miles) = 0;
  virtual int32_t upd_cloud1(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero,
                             int32_t icing, double turbulence) = 0;
  virtual int32_t upd_cloud2(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero,
                             int32_t icing, double turbulence) = 0;
  virtual int32_t upd_Tstorm(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero,
                             int32_t icing, double turbulence) = 0;
  virtual int32_t upd_wind0(int32_t depth, int32_t speed, double direction, double turbulence, int32_t gust) = 0;
  virtual int32_t upd_wind1(int32_t base, double top, int32_t speed, double direction, double turbulence,
                            int32_t gust) = 0;
  virtual int32_t upd_wind2(int32_t base, double top, int32_t speed, double direction, double turbulence,
                            int32_t gust) = 0;
  virtual int32_t upd_wind3(int32_t base, double top, int32_t speed, double direction, double turbulence,
                            int32_t gust) = 0;

  // The simulator's own EFIS display: 1.0 on, 0.0 off.
  virtual int32_t upd_EFIS(double on) = 0;
};

}  // namespace sv

#pragma once
// The embedded simulated aircraft: the default simulator behind the link. It
// flies the autopilot targets it is sent (standard-rate turns the short way, a
// steady climb or descent, gentle speed changes), drifts with the wind layer
// it was sent for its altitude, and keeps every weather, radio, course-selector
// and EFIS value it was sent so the simulator window and tests can show them.
// Its own timer moves it on the clock it is given, so simulated time flies it
// as fast as the clock is advanced.
#include "shared/clock.h"
#include "shared/sim_link.h"

#include <QObject>
#include <array>
#include <memory>

namespace sv {

struct SimWindLayer {
  int32_t base = 0;   // feet; the surface layer's depth
  double top = 0;     // feet
  int32_t speed = 0;  // knots
  double dir = 0;     // degrees, where the wind blows from
  double turbulence = 0;
  int32_t gust = 0;
};

struct SimCloudLayer {
  int32_t base = 0, top = 0;
  double coverage = 0;  // eighths
  int32_t deviation = 0, icing = 0;
  double turbulence = 0;
};

struct SimWeather {
  std::array<SimWindLayer, 4> winds;  // surface, then layers 1 to 3
  std::array<SimCloudLayer, 2> clouds;
  SimCloudLayer tstorm;
  std::array<int32_t, 8> temps{};     // t0Alt, t0Deg, t1alt, t1Deg, t2Alt, t2Deg, t3alt, t3Deg
  double pressure = 1013.25;          // millibars
  double visibility = 0;              // miles
};

struct SimRadios {
  double nav1 = 0, nav2 = 0, adf = 0;  // BCD-packed as sent
  double obs1 = 0, obs2 = 0;
  double efis = 0;
};

struct SimAutopilot {
  bool heading_on = false, altitude_on = false, speed_on = false, mach_on = false;
  double heading = 0;   // magnetic
  double altitude = 0;  // feet
  double airspeed = 0;  // knots
  double mach = 0;
  double vertical_speed = 0;
};

class SimAircraft final : public QObject, public SimLink {
  Q_OBJECT
 public:
  static constexpr double kTurnRate = 3.0;        // degrees per second (standard rate)
  static constexpr double kClimbRate = 1800.0;    // feet per minute, up and down
  static constexpr double kSpeedRate = 2.0;       // knots per second
  static constexpr int kStepMs = 200;

  explicit SimAircraft(Clock& clock, QObject* parent = nullptr);

  // Where the aircraft is and what it does now.
  void place(double lat, double lon, double hdg, double alt, double tas);
  void set_connected(bool on);
  bool connected() const { return connected_; }
  void set_magvar(double degrees) { magvar_ = degrees; }
  // A key sent to the simulator's window: "Q" turns the simulator's sound off and on.
  void key_down(int key);
  bool sound_on() const { return sound_on_; }
  int keys_down() const { return keys_down_; }
  // Moves the aircraft on by the given seconds (its timer calls this).
  void advance(double seconds);

  double lat() const { return lat_; }
  double lon() const { return lon_; }
  double alt() const { return alt_; }
  double hdg() const { return hdg_; }
  double tas() const { return tas_; }
  const SimWeather& weather() const { return wx_; }
  const SimRadios& radios() const { return radios_; }
  const SimAutopilot& autopilot() const { return ap_; }
  // The wind layer the aircraft is in at its altitude (0 surface to 3).
  int wind_layer() const;

  // SimLink.
  double get_curr_lat() override;
  double get_curr_lon() override;
  double get_alt() override { return alt_; }
  double get_TAS() override { return tas_; }
  double get_curr_hdg() override { return hdg_; }
  double get_MagVar() override { return magvar_; }
  double get_wind0Spd() override { return wx_.winds[0].speed; }
  double get_wind1Spd() override { return wx_.winds[1].speed; }
  double get_wind2Spd() override { return wx_.winds[2].speed; }
  double get_wind3Spd() override { return wx_.winds[3].speed; }
  double get_wind0Dir() override { return wx_.winds[0].dir; }
  double get_wind1Dir() override { return wx_.winds[1].dir; }
  double get_wind2Dir() override { return wx_.winds[2].dir; }
  double get_wind3Dir() override { return wx_.winds[3].dir; }
  double get_wind1Floor() override { return wx_.winds[1].base; }
  double get_wind2Floor() override { return wx_.winds[2].base; }
  double get_wind3Floor() override { return wx_.winds[3].base; }
  int32_t upd_APHead(double heading) override;
  int32_t upd_APAlt(double feet) override;
  int32_t upd_APAirSpeed(double knots) override;
  int32_t upd_APMachNumber(double mach) override;
  int32_t upd_APVerticalSpeed(double fpm) override;
  int32_t upd_nav1(double bcd) override;
  int32_t upd_nav2(double bcd) override;
  int32_t upd_adf(double bcd) override;
  int32_t upd_Nav1OBS(double course) override;
  int32_t upd_Nav2OBS(double course) override;
  int32_t upd_temps(int32_t t0Alt, int32_t t0Deg, int32_t t1alt, int32_t t1Deg, int32_t t2Alt, int32_t t2Deg,
                    int32_t t3alt, int32_t t3Deg, double pressure_mb) override;
  int32_t upd_visib(double miles) override;
  int32_t upd_cloud1(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero, int32_t icing,
                     double turbulence) override;
  int32_t upd_cloud2(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero, int32_t icing,
                     double turbulence) override;
  int32_t upd_Tstorm(int32_t base, int32_t top, double coverage, int32_t deviation, int32_t zero, int32_t icing,
                     double turbulence) override;
  int32_t upd_wind0(int32_t depth, int32_t speed, double direction, double turbulence, int32_t gust) override;
  int32_t upd_wind1(int32_t base, double top, int32_t speed, double direction, double turbulence,
                    int32_t gust) override;
  int32_t upd_wind2(int32_t base, double top, int32_t speed, double direction, double turbulence,
                    int32_t gust) override;
  int32_t upd_wind3(int32_t base, double top, int32_t speed, double direction, double turbulence,
                    int32_t gust) override;
  int32_t upd_EFIS(double on) override;

 signals:
  // Anything the simulator window shows has changed.
  void changed();

 private:
  int32_t upd_wind(int layer, int32_t base, double top, int32_t speed, double direction, double turbulence,
                   int32_t gust);
  void step(double dt);
  double target_tas() const;
  // Keeps a value the simulator was sent and tells the window.
  template <typename T>
  int32_t keep(T& field, const T& value) {
    field = value;
    emit changed();
    return 1;
  }

  std::unique_ptr<Timer> timer_;
  bool connected_ = true;
  bool sound_on_ = true;
  int keys_down_ = 0;
  double lat_ = 0, lon_ = 0, alt_ = 0, hdg_ = 0, tas_ = 0, magvar_ = 0;
  SimWeather wx_;
  SimRadios radios_;
  SimAutopilot ap_;
};

// True airspeed of a Mach number at an altitude in the standard atmosphere.
double mach_to_tas(double mach, double alt_feet);

}  // namespace sv

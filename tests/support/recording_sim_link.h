#pragma once
// A simulator link for tests: reads return the values a test sets; every write
// is logged in order with its arguments ("upd_APHead(270)"), reads too when asked.
#include "shared/sim_link.h"

#include <QStringList>
#include <initializer_list>

namespace sv::test {

class RecordingSimLink final : public SimLink {
 public:
  // Handed back unchanged by the position, altitude, speed, heading and variation reads; no
  // conversion happens here.
  double lat = 0, lon = 0, alt = 0, tas = 0, hdg = 0, magvar = 0;
  // Index n feeds get_windNSpd, and all four layers from 0 to 3 are read.
  double wind_spd[4] = {0, 0, 0, 0};
  double wind_dir[4] = {0, 0, 0, 0};
  // Only indices 1 to 3 have a floor getter, so a value set in [0] never reaches a read.
  double wind_floor[4] = {0, 0, 0, 0};  // [0] unused

  // Grows until clear(), in call order; reads and writes are interleaved when log_reads is on.
  QStringList calls;
  bool log_reads = false;  // reads are logged only when asked

  // The logged writes (calls starting with "upd_"), or those whose name starts with `prefix`.
  QStringList writes(const QString& prefix = QStringLiteral("upd_")) const;
  // Empties the log only; the reading fields keep their values.
  void clear() { calls.clear(); }

  // Each read passes its own name, so a logged read shows as get_curr_lat() with no arguments.
  double get_curr_lat() override { return read("get_curr_lat", lat); }
  double get_curr_lon() override { return read("get_curr_lon", lon); }
  double get_alt() override { return read("get_alt", alt); }
  double get_TAS() override { return read("get_TAS", tas); }
  double get_curr_hdg() override { return read("get_curr_hdg", hdg); }
  double get_MagVar() override { return read("get_MagVar", magvar); }
  double get_wind0Spd() override { return read("get_wind0Spd", wind_spd[0]); }
  double get_wind1Spd() override { return read("get_wind1Spd", wind_spd[1]); }
  double get_wind2Spd() override { return read("get_wind2Spd", wind_spd[2]); }
  double get_wind3Spd() override { return read("get_wind3Spd", wind_spd[3]); }
  double get_wind0Dir() override { return read("get_wind0Dir", wind_dir[0]); }
  double get_wind1Dir() override { return read("get_wind1Dir", wind_dir[1]); }
  double get_wind2Dir() override { return read("get_wind2Dir", wind_dir[2]); }
  double get_wind3Dir() override { return read("get_wind3Dir", wind_dir[3]); }
  double get_wind1Floor() override { return read("get_wind1Floor", wind_floor[1]); }
  double get_wind2Floor() override { return read("get_wind2Floor", wind_floor[2]); }
  double get_wind3Floor() override { return read("get_wind3Floor", wind_floor[3]); }

  // Single-value writes all log as name(value).
  int32_t upd_APHead(double v) override { return log("upd_APHead", {v}); }
  int32_t upd_APAlt(double v) override { return log("upd_APAlt", {v}); }
  int32_t upd_APAirSpeed(double v) override { return log("upd_APAirSpeed", {v}); }
  int32_t upd_APMachNumber(double v) override { return log("upd_APMachNumber", {v}); }
  int32_t upd_APVerticalSpeed(double v) override { return log("upd_APVerticalSpeed", {v}); }
  int32_t upd_nav1(double v) override { return log("upd_nav1", {v}); }
  int32_t upd_nav2(double v) override { return log("upd_nav2", {v}); }
  int32_t upd_adf(double v) override { return log("upd_adf", {v}); }
  int32_t upd_Nav1OBS(double v) override { return log("upd_Nav1OBS", {v}); }
  int32_t upd_Nav2OBS(double v) override { return log("upd_Nav2OBS", {v}); }
  int32_t upd_EFIS(double v) override { return log("upd_EFIS", {v}); }
  // Integer arguments become doubles so that one log path serves every write; they are logged in
  // parameter order, a through h, then p.
  int32_t upd_temps(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h,
                    double p) override {
    return log("upd_temps", {double(a), double(b), double(c), double(d), double(e), double(f), double(g),
                             double(h), p});
  }
  int32_t upd_visib(double v) override { return log("upd_visib", {v}); }
  // The two cloud layers and the storm share one argument layout, and all seven values are logged
  // in order.
  int32_t upd_cloud1(int32_t b, int32_t t, double c, int32_t d, int32_t z, int32_t i, double u) override {
    return log("upd_cloud1", {double(b), double(t), c, double(d), double(z), double(i), u});
  }
  int32_t upd_cloud2(int32_t b, int32_t t, double c, int32_t d, int32_t z, int32_t i, double u) override {
    return log("upd_cloud2", {double(b), double(t), c, double(d), double(z), double(i), u});
  }
  int32_t upd_Tstorm(int32_t b, int32_t t, double c, int32_t d, int32_t z, int32_t i, double u) override {
    return log("upd_Tstorm", {double(b), double(t), c, double(d), double(z), double(i), u});
  }
  // upd_wind0 logs five values where upd_wind1 to upd_wind3 log six, so a test matching wind lines
  // must count per layer.
  int32_t upd_wind0(int32_t depth, int32_t s, double d, double u, int32_t g) override {
    return log("upd_wind0", {double(depth), double(s), d, u, double(g)});
  }
  int32_t upd_wind1(int32_t b, double t, int32_t s, double d, double u, int32_t g) override {
    return log("upd_wind1", {double(b), t, double(s), d, u, double(g)});
  }
  int32_t upd_wind2(int32_t b, double t, int32_t s, double d, double u, int32_t g) override {
    return log("upd_wind2", {double(b), t, double(s), d, u, double(g)});
  }
  int32_t upd_wind3(int32_t b, double t, int32_t s, double d, double u, int32_t g) override {
    return log("upd_wind3", {double(b), t, double(s), d, u, double(g)});
  }

 private:
  // Adds name() to the log only when log_reads is set, then returns value untouched.
  double read(const char* name, double value);
  int32_t log(const char* name, std::initializer_list<double> args);
};

}  // namespace sv::test

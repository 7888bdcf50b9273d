/*
 * Clamps turbulence in the caller's state, then, while sending, fixes pressure and visibility into
 * range and applies the custom layers. It then calls the simulator link in a fixed order:
 * temperatures, visibility, cloud layer 2 before layer 1, winds and the thunderstorm.
 */
#include "weather/upd_weather.h"

#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/zaz.h"
#include "weather/weather_state.h"

namespace sv {

namespace {

// Used at 18000 feet and above; it differs from the 1013.0 put in place of a pressure below the
// floor.
constexpr double kStandardPressure = 1013.21;  // sent from 18000 feet up
constexpr double kLowestPressure = 847;
constexpr double kHighestPressure = 1185;
// The lowest visibility ever sent, 1/16.
constexpr double kLowestVisibility = 0.0625;

void apply_custom_temps(const CustomTemps& c, WeatherState& s) {
  if (c.CtOn == 0) return;
  // A custom value of zero leaves the reported one as it is.
  const auto take = [](auto custom, int32_t& value) {
    if (custom != 0) value = custom;
  };
  take(c.CtDeg2, s.t1Deg);
  take(c.CtAlt2, s.t1alt);
  take(c.CtDeg3, s.t2Deg);
  take(c.CtAlt3, s.t2Alt);
  take(c.CtDeg4, s.t3Deg);
  take(c.CtAlt4, s.t3alt);
}

void send_cloud(SimLink& sim, bool layer1, int32_t base, int32_t top, int32_t coverage, int32_t dev, int32_t icing,
                double turb, bool fsclouds) {
  // FSClouds draws its own textures over a near-overcast layer.
  const double c = fsclouds ? 7.0 : double(coverage);
  // Icing goes in the sixth place, after a fixed 0.
  if (layer1) sim.upd_cloud1(base, top, c, dev, 0, icing, turb);
  else sim.upd_cloud2(base, top, c, dev, 0, icing, turb);
}

void send_winds(Context& ctx, WeatherState& s) {
  const CustomWinds& c = ctx.state.winds;
  // Custom directions change only these local copies, so they are sent but not written back, while
  // custom speeds are written into the state.
  double dir1 = s.w1Dir, dir2 = s.w2Dir, dir3 = s.w3Dir;
  if (c.CwOn > 0) {
    // The custom layer 1 value only lowers the speed: with 20 against a reported 30, 20 is used;
    // against 15, 15 stays.
    if (c.CwMaxSpd1 > 0 && c.CwMaxSpd1 < s.w0Spd) s.w0Spd = c.CwMaxSpd1;
    if (c.CwDir2 > 0) dir1 = c.CwDir2;
    if (c.CwSpd2 > 0) s.w1Spd = c.CwSpd2;
    if (c.CwDir3 > 0) dir2 = c.CwDir3;
    if (c.CwSpd3 > 0) s.w2Spd = c.CwSpd3;
    if (c.CwDir4 > 0) dir3 = c.CwDir4;
    if (c.CwSpd4 > 0) s.w3Spd = c.CwSpd4;
  }
  SimLink& sim = ctx.sim;
  // The surface layer's direction is never replaced by a custom value.
  sim.upd_wind0(s.w0Depth, s.w0Spd, s.w0Dir, s.w0Turb, s.w0Gust);
  sim.upd_wind1(s.w1Base, s.w1Top, s.w1Spd, dir1, s.w1Turb, s.w1Gust);
  sim.upd_wind2(s.w2Base, s.w2Top, s.w2Spd, dir2, s.w2Turb, s.w2Gust);
  sim.upd_wind3(s.w3Base, s.w3Top, s.w3Spd, dir3, s.w3Turb, s.w3Gust);
}

}  // namespace

bool weather_sending(const Context& ctx) { return ctx.zaz.check(Zaz::upd_zaz) == 1; }

bool push_must_wait(const Context& ctx) { return weather_sending(ctx) && ctx.hooks.Timer3_enabled(); }

void upd_weather(Context& ctx, WeatherState& s) {
  const ProgramState& st = ctx.state;
  const double ceiling = st.parms.MaxTurb;
  // This runs before the sending check, so the state is clamped even when nothing is sent.
  for (double* t : {&s.Cl1Turb, &s.Cl2Turb, &s.w0Turb, &s.w1Turb, &s.w2Turb, &s.w3Turb})
    if (*t > ceiling) *t = ceiling;
  if (!weather_sending(ctx)) return;

  ctx.zaz.set_text(Zaz::Status, QStringLiteral("Updating Weather"));
  SimLink& sim = ctx.sim;
  // At 18000 feet or higher the reported pressure is set aside first, and only then capped at the
  // high bound.
  if (sim.get_alt() >= 18000) s.Pressure = kStandardPressure;
  if (s.Pressure > kHighestPressure) s.Pressure = kHighestPressure;
  apply_custom_temps(st.temps, s);
  // Anything below 847 becomes 1013.0; values from 847 to 1185 pass unchanged.
  if (s.Pressure < kLowestPressure) s.Pressure = 1013.0;
  sim.upd_temps(s.t0Alt, s.t0Deg, s.t1alt, s.t1Deg, s.t2Alt, s.t2Deg, s.t3alt, s.t3Deg, s.Pressure);

  // A local copy is clamped, so the state's Visibility keeps the reported value.
  double visibility = s.Visibility;
  if (visibility < kLowestVisibility) visibility = kLowestVisibility;
  if (visibility > st.parms.UnlimitedVis) visibility = st.parms.UnlimitedVis;
  sim.upd_visib(visibility);

  const bool fsclouds = st.wx.FsCloudsOn == -1;
  send_cloud(sim, false, s.cl2Base, s.cl2Top, s.Cl2Coverage, s.Cl2Dev, s.Cl2Icing, s.Cl2Turb, fsclouds);
  send_cloud(sim, true, s.cl1Base, s.cl1Top, s.Cl1Coverage, s.Cl1Dev, s.Cl1Icing, s.Cl1Turb, fsclouds);

  // Winds go out only when the Wind setting equals -1.
  if (st.parms.Wind == -1) send_winds(ctx, s);

  // A LastPrecip above 6 marks thunder in the state even when the report had none.
  if (st.wx.LastPrecip > 6) s.Thunder = -1;
  // A storm is sent only over a cloud base above 100; otherwise an all-zero storm is sent and
  // TstormOn is cleared.
  if (s.cl1Base > 100 && s.Thunder == -1) {
    sim.upd_Tstorm(5000, 28000, 5.0, 0, 0, 0, 150.0);
    ctx.state.wx.TstormOn = 1;
  } else {
    sim.upd_Tstorm(0, 0, 0.0, 0, 0, 0, 0.0);
    ctx.state.wx.TstormOn = 0;
  }
}

}  // namespace sv

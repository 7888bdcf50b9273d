/*
 * Looks up a station's Weather row and nudges the direction, speed and turbulence of wind layers 2
 * and 3 with small random steps. When winds are sent, any custom values replace the drifted ones,
 * the layers go to the simulator, and the row is stored, so the next call starts from there. The
 * visibility override is toggled for stations whose visibility varies.
 */
#include "weather/vary_weather.h"

#include "platform/database.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/random.h"
#include "shared/sim_link.h"
#include "weather/upd_weather.h"
#include "weather/weather_table.h"

namespace sv {

namespace {

// A change of up to k - 1 units either way: a sign draw, then a size draw.
int32_t drift(Random& random, int k) {
  // The sign draw gives 1 or 2, and the size draw gives 0 to k-1; with k = 5 the step is -4 to +4.
  const int32_t sign = num::int_floor(random.next() * 2.0) + 1;
  const int32_t size = num::int_floor(random.next() * double(k));
  return sign == 2 ? -size : size;
}

void drift_direction(Random& random, int32_t& dir) {
  dir += drift(random, 5);
  if (dir < 0) dir += 360;
  // A result of -3 wraps to 357 and 362 to 2; exactly 360 is left as it is.
  if (dir > 360) dir -= 360;
}

void drift_speed(Random& random, int32_t& spd) {
  spd += drift(random, 5);
  if (spd < 0) spd = 0;
}

void drift_turbulence(Random& random, double& turb, double ceiling) {
  // The step can reach 9 either way; the result is held within 0 to 255 and then under the MaxTurb
  // ceiling.
  turb += drift(random, 10);
  if (turb < 0) turb = 0;
  if (turb > 255) turb = 255;
  if (turb > ceiling) turb = ceiling;
}

}  // namespace

std::optional<Variation> vary_weather(Context& ctx, QString& id) {
  // This cut happens before any other check, so "ABC-" becomes "ABC" in the caller's text even
  // when nothing else is done.
  if (id.endsWith(u'-')) id = id.left(3);
  if (!weather_sending(ctx)) return std::nullopt;

  Database db(ctx.folder);
  if (!db.ok()) return std::nullopt;
  WeatherTable table(db);
  std::optional<WeatherRow> found = table.find(id);
  if (!found) return std::nullopt;
  WeatherRow& row = *found;

  ProgramState& st = ctx.state;
  Random& random = ctx.random;
  const double ceiling = st.parms.MaxTurb;
  // The draws are taken in this fixed order, so moving a call changes which random values each
  // field receives.
  drift_direction(random, row.w2Dir);
  drift_direction(random, row.w3Dir);
  drift_speed(random, row.w2Spd);
  drift_turbulence(random, row.w2Turb, ceiling);
  drift_speed(random, row.w3Spd);
  drift_turbulence(random, row.w3Turb, ceiling);

  Variation v;
  v.id = id;
  if (st.parms.Wind == -1) {
    const CustomWinds& c = st.winds;
    if (c.CwOn > 0) {
      if (c.CwDir3 > 0) row.w2Dir = c.CwDir3;
      if (c.CwSpd3 > 0) row.w2Spd = c.CwSpd3;
      if (c.CwDir4 > 0) row.w3Dir = c.CwDir4;
      if (c.CwSpd4 > 0) row.w3Spd = c.CwSpd4;
    }
    ctx.sim.upd_wind3(row.w3Base, row.w3Top, row.w3Spd, row.w3Dir, row.w3Turb, row.w3Gust);
    ctx.sim.upd_wind2(row.w2Base, row.w2Top, row.w2Spd, row.w2Dir, row.w2Turb, row.w2Gust);
    // The row is stored only here, so when winds are not sent the drift is returned but not kept,
    // and the next call starts again from the stored row.
    table.update(row);
    v.winds_sent = true;
  }
  v.w2Dir = row.w2Dir;
  v.w2Spd = row.w2Spd;
  v.w2Turb = row.w2Turb;
  v.w3Dir = row.w3Dir;
  v.w3Spd = row.w3Spd;
  v.w3Turb = row.w3Turb;

  // The override alternates: a set value is cleared, and a cleared one is redrawn; with Visibility
  // 10 and a draw of 0.3 it becomes 3.
  if (row.VisibVary) {
    double& vis = st.wx.VisOverride;
    if (vis != 0) {
      vis = 0;
    } else {
      vis = row.Visibility * random.next();
      // The lower bound keeps a drawn override above zero, so the next call always clears it.
      if (vis < 0.0625) vis = 0.0625;
      if (vis > st.parms.UnlimitedVis) vis = st.parms.UnlimitedVis;
    }
  }
  v.VisOverride = st.wx.VisOverride;
  return v;
}

}  // namespace sv

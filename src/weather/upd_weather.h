#pragma once
// The weather push: one station's weather into the simulator. Turbulence is
// lowered to the MaxTurb ceiling (in the caller's state, also when nothing is
// sent); then, while "Send Weather to FS" is checked, pressure and visibility
// are kept in bounds, the custom temperature and wind layers take the place of
// the reported ones, and the temperatures, visibility, clouds, winds (when
// winds are sent) and thunderstorm go out in that order. Values it changes are
// written back into the state; callers that must keep theirs pass a copy.
namespace sv {

struct Context;
struct WeatherState;

void upd_weather(Context& ctx, WeatherState& state);

// "Send Weather to FS" is checked.
bool weather_sending(const Context& ctx);

// A push waits while the GPS window scrolls its weather line, so the line is
// not cut short; callers hold their push on this, at most kPushWaitMs.
bool push_must_wait(const Context& ctx);
inline constexpr int kPushWaitMs = 30000;

}  // namespace sv

#include "maps/map_panel.h"

#include "efis/pick_fields.h"
#include "maps/map_weather_lines.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "wxfetch/station_weather.h"

namespace sv {

MapPanel::MapPanel(Context& ctx) : ctx_(ctx) {}

bool MapPanel::Form_MouseDown(bool right_button, double x, double y, bool precip_lit) {
  shown[kN1] = shown[kN2] = shown[kADF] = false;
  weather_shown.fill(false);
  if (!right_button || precip_lit) return false;
  const int pick = pick_nearest(ctx_.state.display, x, y);
  if (pick < 1 || pick > ctx_.state.waypoints.WaypCount) return false;  // nothing drawn: nothing to show

  const auto& text = ctx_.state.waypoints.WaypText[pick];
  Text7 = text[1];
  const QString& type = text[0];
  if (const auto fields = pick_fields(text)) {
    Text6 = fields->type_word;
    Text3 = fields->frequency;
    for (int b = 0; b < kButtonCount; ++b) shown[b] = shown[b] || fields->buttons[b];
  } else {
    Text3 = QLatin1String(kNotAvailable);  // the type word stays as it was
  }
  if (const auto h = get_dat(ctx_, pick, u"H")) Text5 = QString::number(num::cint(*h));
  if (const auto d = get_dat(ctx_, pick, u"D")) Text4 = QString::number(num::cint(*d));
  Text8 = pick;
  if (type == u"C" || type == u"P") weather_lines(text[2]);
  return true;
}

void MapPanel::weather_lines(const QString& station) {
  // The picked station's own elevation is its ground, wherever the aircraft is.
  const StationWeather found = read_station_weather(ctx_.folder, station);
  if (found.outcome != StationWeather::Found) {
    weather[0] = QStringLiteral("Not Found");
    weather_shown = {true, false, false, false};
    return;  // Send To GPS Lock stays as the last pick left it
  }
  weather = map_weather_lines(found.row, found.elevation, ctx_.state.parms);
  weather_shown.fill(true);
  shown[kSend] = false;
}

void MapPanel::Command15_Click() { send_to_gps_lock(ctx_, Text8); }

void MapPanel::tune(int radio) {
  if (Text3 == QLatin1String(kNotAvailable)) return;
  if (const auto frequency = num::parse(Text3)) upd_nav(ctx_, *frequency, radio);
}

}  // namespace sv

#include "maps/map_panel.h"

#include "efis/pick_fields.h"
#include "maps/map_weather_lines.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "wxfetch/station_weather.h"

namespace sv {

bool MapPanel::Form_MouseDown(bool right_button, double x, double y, bool precip_lit) {
  const int pick = press(right_button, x, y, precip_lit);
  if (pick < 1 || pick > ctx_.state.waypoints.WaypCount) return false;  // nothing drawn: nothing to show

  const auto& text = ctx_.state.waypoints.WaypText[pick];
  if (!show_entry(text)) Text3 = QLatin1String(kNotAvailable);  // the type word stays as it was
  if (const auto h = get_dat(ctx_, pick, u"H")) Text5 = QString::number(num::cint(*h));
  if (const auto d = get_dat(ctx_, pick, u"D")) Text4 = QString::number(num::cint(*d));
  Text8 = pick;
  if (text[0] == u"C" || text[0] == u"P") weather_lines(text[2]);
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

void MapPanel::tune(int radio) {
  if (Text3 == QLatin1String(kNotAvailable)) return;
  if (const auto frequency = num::parse(Text3)) upd_nav(ctx_, *frequency, radio);
}

}  // namespace sv

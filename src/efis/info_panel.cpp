#include "efis/info_panel.h"

#include "efis/pick_fields.h"
#include "efis/weather_brief.h"
#include "platform/sim_link.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

namespace sv {

InfoPanel::InfoPanel(Context& ctx) : ctx_(ctx) {}

bool InfoPanel::Form_MouseDown(bool right_button, double x, double y, bool blocked) {
  shown[kN1] = shown[kN2] = shown[kADF] = false;
  weather_shown.fill(false);
  if (!right_button || blocked) return false;
  const int pick = pick_nearest(ctx_.state.display, x, y);
  if (pick == 0) return false;  // nothing drawn: nothing to show

  const WaypointStore& store = ctx_.state.waypoints;
  const auto& text = store.WaypText[pick];
  Text7 = text[1];
  const QString& type = text[0];
  if (const auto fields = pick_fields(text)) {
    Text6 = fields->type_word;
    Text3 = fields->frequency;
    for (int b = 0; b < kButtonCount; ++b) shown[b] = shown[b] || fields->buttons[b];
  }
  Text5 = QString::number(num::cint(get_dat(ctx_, pick, u"H").value_or(0)));
  Text4 = QString::number(num::cint(get_dat(ctx_, pick, u"D").value_or(0)));
  Text8 = pick;
  if (type == u"C") brief(text[2]);
  return true;
}

void InfoPanel::brief(const QString& station) {
  const auto lines = read_weather_brief(ctx_, station);
  if (!lines) {
    weather = {QStringLiteral("Not Found"), {}, {}, {}};
    weather_shown = {true, false, false, false};
  } else {
    weather = *lines;
    weather_shown.fill(true);
  }
  shown[kSend] = false;
}

void InfoPanel::Command15_Click() { send_to_gps_lock(ctx_, Text8); }

void InfoPanel::tune(int radio) {
  if (Text3 == QLatin1String(kNotAvailable)) return;
  const auto frequency = num::parse(Text3);
  const auto course = num::parse(Text5);
  if (!frequency || !course) return;
  upd_nav(ctx_, *frequency, radio, num::cint(*course));
}

void InfoPanel::forget_pick() { Text8 = 0; }

}  // namespace sv

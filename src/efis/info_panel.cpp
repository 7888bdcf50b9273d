/*
 * Fills the information panel from a right-click pick. PickPanel's press decides the pick. The
 * entry's text fields are shown, the H and D data are rounded into Text5 and Text4, and the index
 * goes to Text8. A weather station also gets its brief. tune reads the fields back to set a radio.
 */
#include "efis/info_panel.h"

#include "efis/pick_fields.h"
#include "efis/weather_brief.h"
#include "shared/context.h"
#include "shared/display_helpers.h"
#include "shared/num.h"
#include "shared/program_state.h"

namespace sv {

bool InfoPanel::Form_MouseDown(bool right_button, double x, double y, bool blocked) {
  const int pick = press(right_button, x, y, blocked);
  // press returns 0 when no pick was made, so the panel stays closed.
  if (pick == 0) return false;  // nothing drawn: nothing to show

  const auto& text = ctx_.state.waypoints.WaypText[pick];
  show_entry(text);
  Text5 = QString::number(num::cint(get_dat(ctx_, pick, u"H").value_or(0)));
  Text4 = QString::number(num::cint(get_dat(ctx_, pick, u"D").value_or(0)));
  Text8 = pick;
  if (text[0] == u"C") brief(text[2]);
  return true;
}

void InfoPanel::brief(const QString& station) {
  const auto lines = read_weather_brief(ctx_, station);
  if (!lines) {
    // Only the "Not Found" line shows. The other three stay empty and hidden.
    weather = {QStringLiteral("Not Found"), {}, {}, {}};
    weather_shown = {true, false, false, false};
  } else {
    weather = *lines;
    weather_shown.fill(true);
  }
  // A weather station has nothing to send, so "Send To GPS Lock" is hidden.
  shown[kSend] = false;
}

void InfoPanel::tune(int radio) {
  // Example: Text3 "113.9" and Text5 "271.6" tune the radio to 113.9 with course 272.
  if (Text3 == QLatin1String(kNotAvailable)) return;
  const auto frequency = num::parse(Text3);
  const auto course = num::parse(Text5);
  if (!frequency || !course) return;
  upd_nav(ctx_, *frequency, radio, num::cint(*course));
}

}  // namespace sv

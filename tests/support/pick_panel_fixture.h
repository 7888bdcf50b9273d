#pragma once
// A pick panel (the EFIS's or the map's) over a drawing that left symbols at
// known places: every entry stands at one position, the pointer picks by the
// places given here.
#include "test_context.h"

namespace sv::test {

template <typename Panel>
struct PickPanelFixture {
  TestContext t;
  Panel panel{t.ctx};
  double entry_lat, entry_lon;  // where every entry stands

  PickPanelFixture(double lat, double lon) : entry_lat(lat), entry_lon(lon) {}

  // A store entry drawn at (x, y); its store index.
  int symbol(const char* type, const QString& name, const QString& text2, double x, double y) {
    const int i = t.state.waypoints.append(QLatin1String(type), name, text2, entry_lat, entry_lon);
    t.state.display.add_hit(x, y, i);
    return i;
  }
  bool right(double x, double y, bool blocked = false) { return panel.Form_MouseDown(true, x, y, blocked); }
  // The buttons shown: S(end), 1, 2, A(DF).
  QString buttons() const {
    QString out;
    const char* names[] = {"S", "1", "2", "A"};
    for (int b = 0; b < Panel::kButtonCount; ++b)
      if (panel.shown[b]) out += QLatin1String(names[b]);
    return out;
  }
};

}  // namespace sv::test

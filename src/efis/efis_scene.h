#pragma once
// One drawing of an EFIS display as data: the shapes and texts in drawing
// order (display units, 0 to 100 across and down), the precipitation picture
// slots, and what the window's own controls show (range figures, heading box,
// wind arrow and speed, time en route, caption). buildEfisScene fills it and
// the picking table; the painter draws it. A scene is reused from drawing to
// drawing, so that after the first few a drawing makes no allocations.
#include "efis/efis_variant.h"

#include <QRgb>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace sv {

struct Context;

constexpr int kPrecipSlots = 26;
constexpr int kWindArrows = 8;

struct SceneShape {
  enum Kind : uint8_t { Outline, Filled, Circle, Line, Text };
  Kind kind = Outline;
  QRgb colour = 0;
  // Outline and Filled: corners (x1, y1) and (x2, y2); Circle: centre (x1, y1)
  // and radius x2; Line: its two ends; Text: the top-left corner (x1, y1).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int text = -1;  // Text: index into EfisScene::texts
};

// A point of the route overlay where it was drawn: the previous point (row
// -2), the active point (-1) or route row 0 and on.
struct RoutePoint {
  int row = 0;
  double x = 0, y = 0;
};

// A precipitation picture placed on the display: top-left corner and picture 0 to 44.
struct PrecipSlot {
  double left = 0, top = 0;
  int picture = 0;
};

struct EfisScene {
  EfisVariant variant = EfisVariant::Floating;
  std::vector<SceneShape> shapes;
  std::vector<QString> texts;  // a pool: entries past text_count are kept for reuse
  int text_count = 0;
  std::vector<RoutePoint> route;
  std::array<PrecipSlot, kPrecipSlots> precip{};
  int precip_count = 0;

  QString range_inner, range_outer;  // Label8 (0), (1) and (2), (3)
  QString heading;                   // TxtHdg, "000"
  int wind_arrow = -1;               // Image1 shown, -1 none
  QString wind_speed;                // Label12
  bool ete_written = false;          // false: the time en route keeps its last text
  QString ete;                       // the time en route read-out
  QString caption;

  void clear();
  void add_rect(bool filled, double x1, double y1, double x2, double y2, QRgb colour);
  void add_circle(double x, double y, double r, QRgb colour);
  void add_line(double x1, double y1, double x2, double y2, QRgb colour);
  void add_text(double x, double y, QStringView text, QRgb colour);
  const QString& text_of(const SceneShape& s) const { return texts[s.text]; }
};

// What the window tells the drawing about itself.
struct EfisWindowState {
  EfisVariant variant = EfisVariant::Floating;
  bool flight_plan_view = false;  // the "F" item is lit
  bool minimised = false;
  bool held = false;  // the window is being dragged or resized: it does not draw
};

// The drawing routine: reads the aircraft from the link, the main window's
// read-outs, the active leg, the route and the waypoint store, and fills the
// scene and the picking table of ctx.state.display. False, with the scene
// and the display untouched, when the window may not draw now.
bool buildEfisScene(Context& ctx, const EfisWindowState& window, EfisScene& scene);

}  // namespace sv

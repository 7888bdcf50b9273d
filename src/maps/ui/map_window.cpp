/*
 * Builds the moving-map window: the scene view, four hidden status lines, the label bar of items
 * and the pick panel under the map. MapBar drives redraws, height and topmost through the
 * callbacks given in the constructor, and its changed hook repaints the items and shows or hides
 * the status lines. load starts the redraw timer, whose ticks rebuild the scene and copy the
 * status text. A press on the map goes to MapPanel and, when it opens the panel, lengthens the
 * window to show it; a double click shrinks it back.
 */
#include "maps/ui/map_window.h"

#include "efis/palette.h"
#include "efis/ui/instrument_window.h"
#include "efis/ui/item_label.h"
#include "efis/ui/scene_view.h"
#include "maps/map_painter.h"
#include "maps/ui/map_panel_frame.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/sim_window_host.h"
#include "platform/ui/screen_centre.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QLineEdit>

namespace sv {

namespace {

constexpr int kBarHeight = 14;  // 210 twips

// Left edges of the thirteen items in twips, in the bar's item order.
constexpr std::array<int, MapBar::kItemCount> kItemLeft = {120,  330,  540,  780,  1080, 1305, 1560,
                                                           2550, 2340, 2760, 1980, 2145, 2955};
// Widths pair with kItemLeft by index; the lefts are not ascending, so item 8 at 2340 stands left
// of item 7 at 2550.
constexpr std::array<int, MapBar::kItemCount> kItemWidth = {210, 210, 240, 240, 225, 240, 390,
                                                            210, 210, 195, 165, 195, 270};
constexpr const char* kItemNames[MapBar::kItemCount] = {"Label7_0", "Label7_1", "Label7_2", "Label7_3", "Label7_4",
                                                        "Label7_5", "Label7_6", "Label7_7", "Label7_8", "Label7_9",
                                                        "Label8",   "Label10",  "Label11"};

struct LinePlace {
  const char* name;
  int left, top, width, height;  // twips
};
// Both pairs receive the same two strings in redraw_Timer; the bar decides which pair is visible.
constexpr LinePlace kLines[] = {{"MapStatus", 0, 2460, 3285, 255},
                                {"MapStatus2", 0, 2670, 3270, 285},
                                {"Text1", 0, 210, 3300, 255},
                                {"Text2", 0, 435, 3270, 300}};

}  // namespace

MapWindow::MapWindow(Context& ctx, SimWindowHost& host, QWidget* parent)
    : BarWindow(ctx, host, InstrumentWindow::Map, parent),
      bar_(ctx, {[this] { draw_map(); }, [this](int twips) { set_height(twips); },
                 [this](bool on) { set_topmost(on); }}),
      panel_(ctx) {
  setObjectName(QStringLiteral("Map"));
  setWindowTitle(QStringLiteral("Moving Map"));

  // The view paints through a callback reading scene_, which draw_map refills in place.
  view_ = new SceneView([this](QPainter& p, const QRectF& target) { paint_map_scene(p, scene_, target); }, this);
  view_->setGeometry(0, 0, kMapWidthPx, kMapHeightPx);
  build_status_lines();
  build_label_bar();
  frame_ = new MapPanelFrame(panel_, this);
  // The frame starts 3120 twips down, below the map; it shows only when set_height makes the
  // client area reach it.
  frame_->move(0, px(MapPanelFrame::kTopTwips));
  set_height(kMapHeightTwips);
  mark_head(this, kBarHeight);

  connect(view_, &SceneView::pressed, this, [this](bool right, QPointF u) { Form_MouseDown(right, u.x(), u.y()); });
  connect(view_, &SceneView::double_clicked, this, &MapWindow::Form_DblClick);
  bar_.changed = [this] { paint_items(); };
  forget_pick_on_reload(*this, ctx.zaz, panel_);
}

MapWindow::~MapWindow() = default;

void MapWindow::build_label_bar() {
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("Label9"));
  strip->setGeometry(0, 0, kMapWidthPx, kBarHeight);
  strip->setAutoFillBackground(true);
  for (int i = 0; i < MapBar::kItemCount; ++i) {
    const auto it = static_cast<MapBar::Item>(i);
    auto* label = new ItemLabel(MapBar::caption(it), this);
    label->setObjectName(QLatin1String(kItemNames[i]));
    // Plus and minus are drawn at 12 px, every other item at 9.
    const bool big = it == MapBar::kPlus || it == MapBar::kMinus;
    label->setFont(window_font(big ? 12 : 9, true));
    label->setGeometry(px_rect(kItemLeft[i], 0, kItemWidth[i], 210));
    items_[i] = label;
    if (i < MapBar::kLabelBarItems) {
      bind_label7_item(label, i, bar_);
    } else if (it == MapBar::kI) {
      connect(label, &ItemLabel::clicked, this, [this] { bar_.Label8_Click(); });
    } else if (it == MapBar::kS) {
      connect(label, &ItemLabel::clicked, this, [this] { bar_.Label10_Click(); });
    } else {
      connect(label, &ItemLabel::released, this, [this](bool) { bar_.Label11_MouseUp(); });
    }
  }
  paint_items();
}

void MapWindow::build_status_lines() {
  for (const LinePlace& l : kLines) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(l.name));
    e->setReadOnly(true);
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    e->setFont(window_font(9, false));
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(kLit));
    e->setPalette(pal);
    // A line's twips run a pixel past the window's client area: it ends at the edge.
    const QRect place = px_rect(l.left, l.top, l.width, l.height);
    // The bound uses the line's own bottom, so only the width is cut to kMapWidthPx.
    e->setGeometry(place.intersected(QRect(0, 0, kMapWidthPx, place.bottom() + 1)));
    e->hide();
  }
}

// Looks the line up by object name on each call.
QLineEdit* MapWindow::line(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

void MapWindow::paint_items() {
  BarWindow::paint_items();
  line("MapStatus")->setVisible(bar_.status_shown());
  line("MapStatus2")->setVisible(bar_.status_shown());
  line("Text1")->setVisible(bar_.copies_shown());
  line("Text2")->setVisible(bar_.copies_shown());
}

// The outer height in twips; the client area is that less the border and title.
void MapWindow::set_height(int twips) {
  height_twips_ = twips;
  // The panel height sets the client area to the frame's bottom, 3120 + 975 = 4095 twips; any
  // other height loses kInstrumentBorderTwips for border and title.
  const int client = twips == kMapPanelHeightTwips
                         ? px(MapPanelFrame::kTopTwips + MapPanelFrame::kHeightTwips)
                         : px(twips - kInstrumentBorderTwips);
  resize_on_screen(this, QSize(kMapWidthPx, client));
}

void MapWindow::load() {
  WindowFlags& flags = ctx_.state.windows;
  const Parms& parms = ctx_.state.parms;
  flags.SimWnd = host_.find();
  flags.Attached = 0;
  // A saved place is used when MTOP is set or MLFT is nonzero; otherwise the window goes clear of
  // the others.
  if (parms.MTOP || parms.MLFT != 0) move_on_screen(this, QPoint(px(parms.MLFT), px(parms.MTOP.value_or(0))));
  else place_clear_of_others(this);
  redraw_->start(kRedrawMs);
  bar_.load();
  ctx_.zaz.set_text(Zaz::Label14, QStringLiteral("map"));
  draw_map();
}

void MapWindow::draw_map() {
  // When buildMapScene returns false the old scene, title and timer state stay; otherwise the
  // timer is enabled, the title updated and the view repainted.
  if (!buildMapScene(ctx_, isMinimized(), scene_)) return;
  redraw_->set_enabled(true);
  setWindowTitle(scene_.caption);
  view_->update();
}

void MapWindow::redraw_Timer() {
  draw_map();
  const auto lines = map_status_lines(ctx_.zaz);
  // With no status lines this tick, the four lines keep their last text.
  if (!lines) return;
  line("MapStatus")->setText(lines->first);
  line("MapStatus2")->setText(lines->second);
  line("Text1")->setText(lines->first);
  line("Text2")->setText(lines->second);
}

void MapWindow::Form_MouseDown(bool right_button, double x, double y) {
  // MapPanel decides from the button, the map units and whether P is lit; on true the window
  // leaves its attached place and grows to the panel height, and the frame refreshes on every
  // press.
  const bool open = panel_.Form_MouseDown(right_button, x, y, bar_.lit(MapBar::kP));
  if (open) {
    leave_attached_place();
    set_height(kMapPanelHeightTwips);
  }
  frame_->refresh();
}

// Returns to the plain map height, which leaves the panel below the client area.
void MapWindow::Form_DblClick() {
  leave_attached_place();
  set_height(kMapHeightTwips);
}

// Stores the window's place in twips, which load reads back to place it.
void MapWindow::keep_place(Parms& parms, QPoint twips) {
  parms.MTOP = twips.y();
  parms.MLFT = twips.x();
}

}  // namespace sv

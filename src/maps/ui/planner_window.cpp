/*
 * Builds the Map Planner window and ties its widgets to MapPlanner, which holds the state. Bar
 * items and "Show Names" call the planner's handlers and then recolour from its lit state. The
 * altitude and speed boxes write straight into Text13 and Text14, and presses on the view and the
 * frame's buttons go to the planner's frame. MapPlanner calls back through four lambdas given at
 * construction: repaint the view, restore the place, show the go-to window and close it. load
 * follows construction, and closing unloads the planner before the window deletes itself.
 */
#include "maps/ui/planner_window.h"

#include "efis/palette.h"
#include "efis/ui/instrument_window.h"
#include "efis/ui/item_label.h"
#include "efis/ui/scene_view.h"
#include "maps/map_bar.h"
#include "maps/planner_painter.h"
#include "maps/ui/goto_window.h"
#include "maps/ui/planner_frame_widget.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/sim_window_host.h"
#include "platform/ui/screen_centre.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace sv {

namespace {

constexpr int kBarTwips = 225;       // the black strip under the bar
constexpr int kItemTwips = 195;      // an item's height
const QColor kGreen(0, 255, 0);

struct ItemPlace {
  const char* name;
  int left, top, width, height;  // twips
};
// There is one entry per MapPlanner item, in Item order, because build_bar indexes it by the
// item's number; the last two are 255 twips tall, the rest 195.
constexpr std::array<ItemPlace, MapPlanner::kItemCount> kItems = {{{"Label7_0", 120, 0, 135, kItemTwips},
                                                                   {"Label7_1", 330, 0, 135, kItemTwips},
                                                                   {"Label7_2", 540, 0, 165, kItemTwips},
                                                                   {"Label7_3", 780, 0, 180, kItemTwips},
                                                                   {"Label7_4", 1080, 0, 180, 255},
                                                                   {"Label7_5", 1305, 0, 165, 255}}};

// The box is borderless with no text margins, green on black, so its text sits flush in its twips
// box.
QLineEdit* green_box(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(QLatin1String(name));
  e->setFrame(false);
  e->setTextMargins(0, 0, 0, 0);
  QPalette pal = e->palette();
  pal.setColor(QPalette::Base, Qt::black);
  pal.setColor(QPalette::Text, kGreen);
  e->setPalette(pal);
  e->setGeometry(place);
  return e;
}

// The caption sets no colour or font of its own; it takes the window's green palette, and callers
// set the plain font.
QLabel* green_caption(QWidget* parent, const char* text, QRect place) {
  auto* l = new QLabel(QLatin1String(text), parent);
  l->setGeometry(place);
  return l;
}

}  // namespace

PlannerWindow::PlannerWindow(Context& ctx, SimWindowHost& host, QWidget* parent)
    : QWidget(parent, kInstrumentWindowFlags),
      ctx_(ctx),
      host_(host),
      planner_(ctx, {[this] { view_->update(); }, [this] { restore_place(); }, [this] { show_goto(); },
                     [this] {
                       // goto_ is a QPointer, so this check skips a go-to window that is already
                       // gone.
                       if (goto_) goto_->close();
                     }}) {
  setObjectName(QStringLiteral("Map1"));
  setWindowTitle(QStringLiteral("Map Planner"));
  // Closing deletes the window, which nulls any QPointer held to it.
  setAttribute(Qt::WA_DeleteOnClose);
  paint_black(*this, kGreen);
  setFont(window_font(11, true));
  setFixedSize(kPlannerWidthPx, kPlannerHeightPx);

  // The scene is read through planner_.scene() at each paint; the mapping scales a press in x and
  // y separately, so the view's centre gives kPlannerUnits/2 on both axes.
  view_ = new SceneView([this](QPainter& p, const QRectF& target) { paint_planner_scene(p, planner_.scene(), target); },
                        this, [](const QPointF& at, const QSizeF& size) {
                          return QPointF(at.x() * kPlannerUnits / size.width(), at.y() * kPlannerUnits / size.height());
                        });
  // The view fills the client area; the bar and frame are created after it, so they stack above
  // it.
  view_->setGeometry(rect());
  const auto press = [this](bool right, QPointF u) {
    planner_.frame().Form_MouseDown(right, u.x(), u.y());
    // A press can change the pick, so the frame widget is refreshed after the planner handles it.
    frame_->refresh();
  };
  connect(view_, &SceneView::pressed, this, press);
  // The planner has no double click: its second press is one more press.
  connect(view_, &SceneView::double_clicked, this, press);
  build_bar();
  mark_head(this, items_[MapPlanner::kPlus]->geometry().bottom() + 1);  // the bar's tallest item
  frame_ = new PlannerFrameWidget(planner_.frame(), this);
  connect(frame_, &PlannerFrameWidget::add_clicked, this, [this] { planner_.Command15_Click(); });
  connect(frame_, &PlannerFrameWidget::tune_clicked, this, [this](int radio) { planner_.frame().tune(radio); });

  // A reloaded waypoint store renumbers its entries: the picks no longer name them.
  forget_pick_on_reload(*this, ctx.zaz, planner_.frame());
  connect(&ctx.zaz, &Zaz::textChanged, this, [this](Zaz::Field f) {
    if (f == Zaz::Text8) planner_.state().PlannerHitTable.clear();
  });
}

PlannerWindow::~PlannerWindow() = default;

void PlannerWindow::build_bar() {
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("Bar"));
  strip->setAutoFillBackground(true);
  // The strip spans 5865 twips, the right end of the Goto item (5295 + 570).
  strip->setGeometry(px_rect(0, 0, 5865, kBarTwips));
  for (int i = 0; i < MapPlanner::kItemCount; ++i) {
    const auto it = static_cast<MapPlanner::Item>(i);
    const ItemPlace& place = kItems[i];
    auto* label = new ItemLabel(MapPlanner::caption(it), this);
    label->setObjectName(QLatin1String(place.name));
    const bool big = it == MapPlanner::kPlus || it == MapPlanner::kMinus;
    label->setFont(window_font(big ? 12 : 10, true));
    label->setGeometry(px_rect(place.left, place.top, place.width, place.height));
    items_[i] = label;
    // Each lambda captures i by value, so every label reports its own item to the planner.
    connect(label, &ItemLabel::pressed, this, [this, i](bool) { planner_.Label7_MouseDown(i); });
    connect(label, &ItemLabel::released, this, [this, i](bool) { planner_.Label7_MouseUp(i); });
    connect(label, &ItemLabel::clicked, this, [this, i] {
      planner_.Label7_Click(i);
      // A click can change which items are lit, so the colours are repainted; press and release
      // alone do not repaint.
      paint_items();
    });
  }
  names_ = new ItemLabel(QStringLiteral("Show Names"), this);
  names_->setObjectName(QStringLiteral("Label12"));
  names_->setGeometry(px_rect(1500, 0, 1215, kItemTwips));
  connect(names_, &ItemLabel::clicked, this, [this] {
    planner_.Label12_Click();
    paint_items();
  });

  const QFont plain = window_font(10, false);
  green_caption(this, "Altitude:", px_rect(2715, 0, 735, kItemTwips))->setFont(plain);
  // The boxes start from the planner's texts, and every change writes back, so the planner reads
  // the text as it stands.
  QLineEdit* alt = green_box(this, "Text13", planner_.Text13, px_rect(3450, 0, 600, kItemTwips));
  green_caption(this, "Speed:", px_rect(4095, 0, 645, kItemTwips))->setFont(plain);
  QLineEdit* spd = green_box(this, "Text14", planner_.Text14, px_rect(4740, 0, 450, kItemTwips));
  for (QLineEdit* e : {alt, spd}) e->setFont(plain);
  connect(alt, &QLineEdit::textChanged, this, [this](const QString& t) { planner_.Text13 = t; });
  connect(spd, &QLineEdit::textChanged, this, [this](const QString& t) { planner_.Text14 = t; });

  auto* go = new ItemLabel(QStringLiteral("Goto"), this);
  go->setObjectName(QStringLiteral("Label15"));
  go->setGeometry(px_rect(5295, 0, 570, kItemTwips));
  // Goto keeps a fixed green and is not recoloured by paint_items.
  go->set_colour(qRgb(0, 255, 0));
  connect(go, &ItemLabel::released, this, [this](bool) { planner_.Label15_MouseUp(); });
  // This is the first colouring; load repeats it after the planner has loaded.
  paint_items();
}

void PlannerWindow::paint_items() {
  for (int i = 0; i < MapPlanner::kItemCount; ++i)
    items_[i]->set_colour(planner_.lit(static_cast<MapPlanner::Item>(i)) ? kLit : kUnlit);
  names_->set_colour(planner_.state().names_lit ? kLit : kUnlit);
}

// Centred on the screen, unless an instrument window open there would stand over its bar.
void PlannerWindow::load() {
  centre_on_screen(this);
  place_clear_of_others(this, pos());
  planner_.load();
  // Repainted after planner_.load(), which can change the lit state.
  paint_items();
}

GotoWindow* PlannerWindow::goto_window() const { return goto_.data(); }

void PlannerWindow::show_goto() {
  // The go-to window is made only when none exists; otherwise the same window is shown again and
  // raised.
  if (!goto_) goto_ = new GotoWindow(ctx_, planner_, this);
  goto_->show();
  goto_->raise();
}

// A right press while a map window is attached: the planner returns to its
// place on the desktop, at the height of the moving map with its panel.
void PlannerWindow::restore_place() {
  move(host_.normal_rect(InstrumentWindow::Map1).topLeft());
  // As tall as the moving map with its panel.
  resize_on_screen(this, QSize(width(), px(kMapPanelHeightTwips - kInstrumentBorderTwips)));
  // Only the view is refitted to the new size; the bar and frame keep their twips places.
  view_->setGeometry(rect());
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
  // The planner unloads before accept, so it is done before the window deletes itself.
  planner_.unload();
  event->accept();
}

}  // namespace sv

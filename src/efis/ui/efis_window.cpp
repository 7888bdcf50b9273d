/*
 * Builds and runs the floating EFIS window. The constructor stacks the display view, the face
 * picture, the label bar and six read-out labels, with the information panel frame below the
 * display; load() must follow to set the flags, place the window, seed the magnetic heading and
 * start the 2000 ms timer whose redraw_Timer rebuilds the scene and refills the read-outs. The
 * panel shows when the window is taller than the display, so panel_open reads the height. Presses
 * on the view go to the panel, which says whether it should open.
 */
#include "efis/ui/efis_window.h"

#include "efis/efis_readouts.h"
#include "efis/ui/efis_face.h"
#include "efis/ui/efis_view.h"
#include "efis/ui/info_panel_frame.h"
#include "efis/ui/instrument_window.h"
#include "efis/ui/item_label.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/sim_window_host.h"
#include "platform/ui/screen_centre.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/num.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QCloseEvent>
#include <QLabel>

namespace sv {

namespace {

// Pixel sizes are the twips in each note divided by 15 and rounded: 4355 - 3385 = 970 twips gives
// 64.7, so 65.
constexpr int kWidth = 226;          // 3390 twips
constexpr int kDisplayHeight = 200;  // 3000 twips
constexpr int kPanelHeight = 65;     // 4355 - 3385 twips
constexpr int kRedrawMs = 2000;
// Starts 2 pixels left of the window and, at 228 wide, ends exactly at its right edge of 226.
constexpr QRect kFaceRect(-2, 10, 228, 190);  // (-24, 156) twips, 3420 x 2856
constexpr int kEfisReadoutRow = 14;
constexpr int kEfisBarHeight = 12;  // the colour legends start just below

// A read-out's object name and top-left in window pixels; build_readouts makes each 64 wide and
// one 14-pixel row tall, so each bezel stacks rows at 150, 164 and 178.
struct ReadoutPlace {
  const char* name;
  int x, y;
};
// The left bezel window holds the active point, its heading and distance;
// the right one the ground speed and the two times.
constexpr ReadoutPlace kReadouts[] = {
    {"WName", 3, 150}, {"DIR", 3, 150 + kEfisReadoutRow},   {"DSt", 3, 150 + 2 * kEfisReadoutRow},
    {"gs", 158, 150},  {"ete", 158, 150 + kEfisReadoutRow}, {"Wind", 158, 150 + 2 * kEfisReadoutRow}};

}  // namespace

EfisWindow::EfisWindow(Context& ctx, SimWindowHost& host, QWidget* parent)
    : BarWindow(ctx, host, InstrumentWindow::EFIS, parent),
      toolbar_(ctx,
               {[this] { redraw_efis(); }, [this] { set_panel_open(false); }, [this](bool on) { set_topmost(on); }}),
      panel_(ctx) {
  setObjectName(QStringLiteral("EFIS"));
  setWindowTitle(QStringLiteral("EFIS"));
  setFixedSize(kWidth, kDisplayHeight);

  view_ = new EfisView(scene_, variant_points(EfisVariant::Floating).row, this);
  view_->setGeometry(0, 0, kWidth, kDisplayHeight);
  EfisLayout layout;
  layout.paint_ete = false;  // the "Wind" read-out shows it
  view_->set_layout(layout);
  // Made after the view so, as a later sibling, it paints over it; the bar and read-outs built
  // next sit over both.
  face_ = new EfisFace(EfisVariant::Floating, this);
  face_->setGeometry(kFaceRect);
  build_label_bar();
  build_readouts();
  frame_ = new InfoPanelFrame(panel_, this);
  frame_->setGeometry(0, kDisplayHeight, kWidth, kPanelHeight);
  mark_head(this, items_[0]->geometry().bottom() + 1);

  connect(view_, &EfisView::pressed, this, [this](bool right, QPointF u) { Form_MouseDown(right, u.x(), u.y()); });
  connect(view_, &EfisView::double_clicked, this, &EfisWindow::Form_DblClick);
  toolbar_.changed = [this] { paint_items(); };
  forget_pick_on_reload(*this, ctx.zaz, panel_);
}

EfisWindow::~EfisWindow() = default;

void EfisWindow::build_label_bar() {
  int x = 2;
  for (int i = 0; i < EfisToolbar::kItemCount; ++i) {
    const auto item = static_cast<EfisToolbar::Item>(i);
    // Items from kE on start at 178, leaving a gap between the two groups.
    if (item == EfisToolbar::kE) x = 178;
    auto* label = new ItemLabel(EfisToolbar::caption(item), this);
    static const char* const kNames[] = {"Label7_0", "Label7_1", "Label7_2", "Label7_3", "Label7_4",
                                         "Label7_5", "Label7_6", "Label7_7", "Label7_8", "Label7_9",
                                         "Label10",  "Label11",  "Label13"};
    label->setObjectName(QLatin1String(kNames[i]));
    const bool big = item == EfisToolbar::kPlus || item == EfisToolbar::kMinus;
    label->setFont(window_font(big ? 10 : 9, true));
    const int w = item == EfisToolbar::kAP ? 26 : 16;
    label->setGeometry(x, 0, w, kEfisBarHeight);
    x += w;
    items_[i] = label;
    // Items below kLabelBarItems share one binding; of the rest, kE acts on click, kM on release
    // whatever the button, and any other on click.
    if (i < EfisToolbar::kLabelBarItems) {
      bind_label7_item(label, i, toolbar_);
    } else if (item == EfisToolbar::kE) {
      connect(label, &ItemLabel::clicked, this, [this] { toolbar_.Label10_Click(); });
    } else if (item == EfisToolbar::kM) {
      connect(label, &ItemLabel::released, this, [this](bool) { toolbar_.Label11_MouseUp(); });
    } else {
      connect(label, &ItemLabel::clicked, this, [this] { toolbar_.Label13_Click(); });
    }
  }
  paint_items();
}

void EfisWindow::build_readouts() {
  for (const ReadoutPlace& r : kReadouts) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(r.name));
    label->setTextFormat(Qt::PlainText);  // a point's name comes from a file: never markup
    label->setFont(window_font(9, false));
    label->setGeometry(r.x, r.y, 64, kEfisReadoutRow);
  }
}

QLabel* EfisWindow::readout(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

bool EfisWindow::panel_open() const { return height() > kDisplayHeight; }

void EfisWindow::set_panel_open(bool open) {
  // 265 pixels with the panel, 200 without; the panel frame sits at 200, so a 200-high window
  // hides it.
  const int h = open ? kDisplayHeight + kPanelHeight : kDisplayHeight;
  leave_attached_place();
  resize_on_screen(this, QSize(kWidth, h));
}

// Form_Load's steps after the controls are built.
void EfisWindow::load() {
  WindowFlags& flags = ctx_.state.windows;
  const Parms& parms = ctx_.state.parms;
  flags.EfisOpen = 1;
  const bool face = parms.Efis == 1;
  face_->setVisible(face);
  view_->set_own_face(!face);
  flags.SimWnd = host_.find();
  redraw_->start(kRedrawMs);
  flags.Attached = 0;
  // The stored place is in twips and a missing coordinate becomes 0; with none stored,
  // place_clear_of_others chooses the place.
  if (efis_place_stored(parms)) move_on_screen(this, QPoint(px(parms.ELFT.value_or(0)), px(parms.ETOP.value_or(0))));
  else place_clear_of_others(this);
  SimLink& sim = ctx_.sim;
  const double hdg = sim.get_curr_hdg();
  const double var = sim.get_MagVar();
  // Heading less variation, wrapping variations of 180 and above: heading 90 with variation 350
  // gives 360 - 350 + 90 = 100, with variation 10 gives 80.
  ctx_.state.display.MagHdg = num::cint(var < 180 ? hdg - var : 360 - var + hdg);
  toolbar_.load();
  redraw_efis();
}

void EfisWindow::redraw_efis() {
  EfisWindowState state;
  state.flight_plan_view = toolbar_.lit(EfisToolbar::kF);
  state.minimised = isMinimized();
  // When no scene is built, the previous scene, "Wind" text and title stay as they were.
  if (!buildEfisScene(ctx_, state, scene_)) return;
  if (scene_.ete_written) readout("Wind")->setText(scene_.ete);
  setWindowTitle(scene_.caption);
  view_->update();
}

void EfisWindow::redraw_Timer() {
  redraw_efis();
  // With no read-outs available the labels keep their last text; "Wind" is set by redraw_efis
  // instead.
  const auto r = efis_readouts(ctx_.zaz);
  if (!r) return;
  readout("WName")->setText(r->WName);
  readout("DIR")->setText(r->DIR);
  readout("DSt")->setText(r->DSt);
  readout("gs")->setText(r->gs);
  readout("ete")->setText(r->ete);
}

void EfisWindow::Form_MouseDown(bool right_button, double x, double y) {
  // A lit P or F item blocks the press; the panel's answer decides whether the window grows, and
  // the frame is refreshed either way.
  const bool blocked = toolbar_.lit(EfisToolbar::kP) || toolbar_.lit(EfisToolbar::kF);
  const bool open = panel_.Form_MouseDown(right_button, x, y, blocked);
  if (open) set_panel_open(true);
  frame_->refresh();
}

void EfisWindow::Form_DblClick() { set_panel_open(false); }

void EfisWindow::closeEvent(QCloseEvent* event) {
  ctx_.state.windows.EfisOpen = 0;
  BarWindow::closeEvent(event);
}

void EfisWindow::keep_place(Parms& parms, QPoint twips) {
  parms.ETOP = twips.y();
  parms.ELFT = twips.x();
}

}  // namespace sv

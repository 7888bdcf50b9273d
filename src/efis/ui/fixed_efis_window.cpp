/*
 * Builds the Special EFIS window inside the simulator's window, around the efis_ object that holds
 * its scene, toolbar and read-outs. The constructor lays out the view, the face, twelve bar items,
 * six bezel read-outs, a heading box and a one-line ticker, and sends their presses, releases and
 * clicks to efis_ or its toolbar. The window takes its text and colours from efis_ only in
 * refresh, the callback it hands efis_ through bind_in_sim_window; closing runs efis_'s
 * Form_Unload.
 */
#include "efis/ui/fixed_efis_window.h"

#include "efis/efis_art.h"
#include "efis/palette.h"
#include "efis/ui/efis_face.h"
#include "efis/ui/efis_view.h"
#include "efis/ui/event_label.h"
#include "efis/ui/in_sim_frame.h"
#include "efis/ui/item_label.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/screen_centre.h"

#include <QCloseEvent>

namespace sv {

namespace {

// Pixel figures are the twips in each note divided by 15: 90 / 15 = 6, 1590 / 15 = 106.
constexpr int kItemTop = 6;  // 90 twips
constexpr int kItemHeight = 13;
constexpr QRect kHeadingBox(106, 7, 26, 13);  // (1590, 105) twips, 390 x 195
constexpr QRect kTicker(4, 200, 225, 11);     // (60, 3000) twips, 3375 x 165
constexpr int kFixedReadoutRow = 12;

// One bar item's left and width in pixels; every item shares kItemTop and kItemHeight except plus
// and minus.
struct ItemPlace {
  EfisToolbar::Item item;
  int x, width;
};
// Lefts of 150, 360, 555, 765, 1080, 1305, 2025, 2460, 2670, 2880, 3060, 3240 twips.
constexpr ItemPlace kItems[] = {{EfisToolbar::kA, 10, 13},     {EfisToolbar::kV, 24, 13},  {EfisToolbar::kN, 37, 13},
                                {EfisToolbar::kW, 51, 15},     {EfisToolbar::kPlus, 72, 13}, {EfisToolbar::kMinus, 87, 13},
                                {EfisToolbar::kAP, 135, 24},   {EfisToolbar::kP, 164, 13}, {EfisToolbar::kC, 178, 13},
                                {EfisToolbar::kE, 192, 12},    {EfisToolbar::kF, 204, 12}, {EfisToolbar::kM, 216, 13}};

}  // namespace

FixedEfisWindow::FixedEfisWindow(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, QWidget* sim)
    : QWidget(sim, in_sim_window_flags(sim)), efis_(ctx, tickers, host, bind_in_sim_window(this, [this] { refresh(); })) {
  set_up_in_sim_window(this, "EFIS1", QSize(FixedEfis::kWidth, FixedEfis::kHeight));

  view_ = new EfisView(efis_.scene(), variant_points(EfisVariant::Special).row, this);
  // The view fills the window; the face, bar, read-outs, heading box and ticker made after it sit
  // above it in that order.
  view_->setGeometry(rect());
  EfisLayout layout;
  layout.paint_ete = false;      // the "Wind" read-out shows it
  layout.paint_heading = false;  // the heading box is a control
  layout.inner_left = {36, 51};
  layout.inner_right = {72, 51};
  layout.outer_left = {2, 27};
  layout.outer_right = {86, 27};
  view_->set_layout(layout);
  face_ = new EfisFace(EfisVariant::Special, this);
  face_->setGeometry(rect());
  build_label_bar();
  build_readouts();

  heading_ = make_heading_box(this, kHeadingBox);
  ticker_ = new EventLabel(this, this);
  ticker_->setObjectName(QStringLiteral("Text1"));
  ticker_->setFont(window_font(9, false));
  ticker_->setGeometry(kTicker);
  mark_head(this, kHeadingBox.bottom() + 1);  // the bar's items end level with the heading box

  connect(view_, &EfisView::pressed, this, [this](bool right, QPointF u) { efis_.Form_MouseDown(right, u.x(), u.y()); });
  // A release on the view, the ticker or a read-out hands focus back through efis_.
  connect(view_, &EfisView::released, this, [this] { efis_.focus_back(); });
  bind_heading_box(heading_, efis_);
  connect(ticker_, &EventLabel::double_clicked, this, [this] { efis_.Text1_DblClick(); });
  connect(ticker_, &EventLabel::released, this, [this] { efis_.focus_back(); });
}

FixedEfisWindow::~FixedEfisWindow() = default;

void FixedEfisWindow::build_label_bar() {
  EfisToolbar& bar = efis_.toolbar();
  for (const ItemPlace& place : kItems) {
    // The "E" slot of the floating window's bar is this window's "S".
    const bool send = place.item == EfisToolbar::kE;
    auto* label = new ItemLabel(send ? QStringLiteral("S") : EfisToolbar::caption(place.item), this);
    label->setObjectName(send ? QStringLiteral("Label10") : item_control_name(place.item));
    const bool big = place.item == EfisToolbar::kPlus || place.item == EfisToolbar::kMinus;
    // Plus and minus get a 12-point font and a rect 2 higher and 2 taller, so all items end on the
    // same row: 4 + 15 and 6 + 13 both reach 19.
    label->setFont(window_font(big ? 12 : 9, true));
    label->setGeometry(place.x, kItemTop - (big ? 2 : 0), place.width, kItemHeight + (big ? 2 : 0));
    items_[place.item] = label;
    // Item numbers below kLabelBarItems are the shared items: a click goes to the toolbar, a
    // release with its button to efis_.
    const int i = place.item;
    if (i < EfisToolbar::kLabelBarItems) {
      connect(label, &ItemLabel::clicked, this, [&bar, i] { bar.Label7_Click(i); });
      connect(label, &ItemLabel::released, this, [this, i](bool right) { efis_.Label7_MouseUp(i, right); });
    } else if (send) {
      connect(label, &ItemLabel::clicked, this, [this] { efis_.Label10_Click(); });
    } else if (place.item == EfisToolbar::kM) {
      // The M item acts on release whatever the button.
      connect(label, &ItemLabel::released, this, [&bar](bool) { bar.Label11_MouseUp(); });
    } else {
      connect(label, &ItemLabel::clicked, this, [&bar] { bar.Label13_Click(); });
    }
  }
}

void FixedEfisWindow::build_readouts() {
  const FaceLayout& face = face_layout(EfisVariant::Special);
  static const char* const kNames[2][3] = {{"WName", "DIR", "DSt"}, {"gs", "ete", "Wind"}};
  for (int side = 0; side < 2; ++side) {
    // The bezel window of the left face side for side 0, the right for side 1; right-side text is
    // right-aligned.
    const QRect window = face_window(face, side == 1).toRect();
    for (int row = 0; row < 3; ++row) {
      auto* label = new EventLabel(this, this);
      label->setObjectName(QLatin1String(kNames[side][row]));
      label->setFont(window_font(9, false));
      label->setAlignment(side == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
      // Three 12-pixel rows inset 2 pixels at each side: a window at x 10, 60 wide gives labels at
      // x 12, 56 wide.
      label->setGeometry(window.x() + 2, window.y() + row * kFixedReadoutRow, window.width() - 4, kFixedReadoutRow);
      connect(label, &EventLabel::released, this, [this] { efis_.focus_back(); });
    }
  }
}

QLabel* FixedEfisWindow::readout(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

void FixedEfisWindow::refresh() {
  const EfisToolbar& bar = efis_.toolbar();
  for (const ItemPlace& place : kItems) {
    const bool send = place.item == EfisToolbar::kE;
    // The S item is never shown lit; the others follow the toolbar.
    items_[place.item]->set_colour(!send && bar.lit(place.item) ? kLit : kUnlit);
  }
  items_[EfisToolbar::kPlus]->set_colour(kLit);
  items_[EfisToolbar::kMinus]->set_colour(kLit);
  heading_->setText(efis_.scene().heading);
  const EfisReadouts& r = efis_.readouts();
  readout("WName")->setText(r.WName);
  readout("DIR")->setText(r.DIR);
  readout("DSt")->setText(r.DSt);
  readout("gs")->setText(r.gs);
  readout("ete")->setText(r.ete);
  // "Wind" changes only when the scene wrote an ETE, otherwise it keeps its last text.
  if (efis_.scene().ete_written) readout("Wind")->setText(efis_.scene().ete);
  ticker_->setText(efis_.line());
  view_->update();
}

void FixedEfisWindow::closeEvent(QCloseEvent* event) {
  // efis_ does the unload work; the close is always accepted.
  efis_.Form_Unload();
  event->accept();
}

}  // namespace sv

/*
 * Builds the Panel EFIS window and binds it to PanelEfis: a view over the whole window, a bar of
 * item labels with the heading box at place 6, a hidden top line, and a grip with two hidden
 * handles. The logic calls refresh through the InSimWindow binding, and refresh recolours the
 * items, swaps the bar for the line, shows or hides the handles and repaints. Each resize reruns
 * place_controls, which turns the display-unit places into pixels for the current size.
 * build_label_bar and build_handles must run before place_controls and refresh, because both index
 * every control.
 */
#include "efis/ui/panel_efis_window.h"

#include "efis/palette.h"
#include "efis/ui/efis_view.h"
#include "efis/ui/event_label.h"
#include "efis/ui/in_sim_frame.h"
#include "efis/ui/instrument_focus.h"
#include "efis/ui/item_label.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/screen_centre.h"

#include <QCloseEvent>

namespace sv {

namespace {

constexpr int kBarTop = 1;
constexpr int kPanelBarHeight = 12;
constexpr int kHeadingWidth = 22;
constexpr int kHeading = 6;  // the heading box's place along the bar
// Places 10, 11 and 12 skip the Label7 handlers and get their own. Place 6 holds kItemCount only
// to fill the heading box's slot, and build_label_bar never reads it.
constexpr int kSend = 10, kPlanView = 11, kSwap = 12;

// The bar's label items, by their place along the bar; the toolbar item each stands for.
constexpr EfisToolbar::Item kBarItems[kPanelBarControls] = {
    EfisToolbar::kA,  EfisToolbar::kV, EfisToolbar::kN, EfisToolbar::kW, EfisToolbar::kPlus,
    EfisToolbar::kMinus, EfisToolbar::kItemCount, EfisToolbar::kAP, EfisToolbar::kP, EfisToolbar::kC,
    EfisToolbar::kE, EfisToolbar::kF, EfisToolbar::kM};
// Captions: this window's A/P item reads "A", its "S" and "D" stand where the floating bar has "E" and "M".
constexpr const char* kCaptions[kPanelBarControls] = {"A", "V", "N", "W", "+", "-", "", "A", "P", "C", "S", "F", "D"};

// Places in display units of the grip and the two handles.
constexpr QPointF kGrip{45.33333, 86.7347};
// These are percentages of the window's width and height, as place_controls scales them.
constexpr QPointF kHeightHandle{42.2222, 68.87755};
constexpr QPointF kWidthHandle{41.77778, 76.02041};

// Just wide and tall enough for its caption.
void fit_caption(QLabel* label) {
  const QFontMetrics m(label->font());
  // The width is the caption's advance plus 3 pixels. The height never falls below
  // kPanelBarHeight, so a 12-point "+" may come out taller than the bar, and place_controls then
  // sets it at y 0.
  label->resize(m.horizontalAdvance(label->text()) + 3, std::max(kPanelBarHeight, m.height()));
}

}  // namespace

PanelEfisWindow::PanelEfisWindow(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, QWidget* sim)
    : QWidget(sim, in_sim_window_flags(sim)),
      ctx_(ctx),
      efis_(ctx, tickers, host, bind_in_sim_window(this, [this] { refresh(); })) {
  set_up_in_sim_window(this, "EFIS2", QSize(PanelEfis::kWidth, PanelEfis::kHeight));

  view_ = new EfisView(efis_.scene(), variant_points(EfisVariant::Panel).row, this);
  view_->set_own_face(true);
  EfisLayout layout;
  layout.paint_heading = false;  // the heading box is a control of the bar
  view_->set_layout(layout);
  build_label_bar();
  build_handles();

  // Shown in place of the bar when the logic's line_shown is set; hidden until then.
  line_ = new EventLabel(this, this);
  line_->setObjectName(QStringLiteral("Text1"));
  line_->setFont(window_font(9, false));
  line_->hide();
  connect(line_, &EventLabel::clicked, this, [this] { efis_.Text1_Click(); });
  connect(view_, &EfisView::pressed, this, [this](bool right, QPointF u) { efis_.Form_MouseDown(right, u.x(), u.y()); });
  connect(view_, &EfisView::released, this, [this] { efis_.focus_back(); });
  place_controls();
  // Measured after place_controls, so each control stands at its placed top. mark_head gets one
  // past the lowest bottom edge.
  int bar_bottom = 0;
  for (const QWidget* c : bar_) bar_bottom = std::max(bar_bottom, c->geometry().bottom() + 1);
  mark_head(this, bar_bottom);
}

PanelEfisWindow::~PanelEfisWindow() = default;

void PanelEfisWindow::build_label_bar() {
  EfisToolbar& bar = efis_.toolbar();
  std::array<int, kPanelBarControls> widths{};
  for (int i = 0; i < kPanelBarControls; ++i) {
    if (i == kHeading) {
      // Made at x 0; its real left comes from place_controls.
      heading_ = make_heading_box(this, QRect(0, kBarTop, kHeadingWidth, kPanelBarHeight));
      bind_heading_box(heading_, efis_);
      bar_[i] = heading_;
      widths[i] = kHeadingWidth;
      continue;
    }
    const EfisToolbar::Item item = kBarItems[i];
    auto* label = new ItemLabel(QLatin1String(kCaptions[i]), this);
    label->setObjectName(item_control_name(item));
    const bool big = item == EfisToolbar::kPlus || item == EfisToolbar::kMinus;
    label->setFont(window_font(big ? 12 : 9, true));
    fit_caption(label);
    // These fitted widths, with kHeadingWidth for the heading box, go to set_bar_widths once the
    // loop ends.
    widths[i] = label->width();
    items_[i] = label;
    bar_[i] = label;
    // This is the toolbar item's number, not the bar place: place 7, for instance, passes kAP.
    const int n = item;
    // Send acts on a click. Swap acts on any release of either button, even one off the label.
    // Plan view acts on a click. Every other item uses the Label7 trio, with its release going
    // through efis_ and not through the bar.
    if (i == kSend) {
      connect(label, &ItemLabel::clicked, this, [this] { efis_.Label10_Click(); });
    } else if (i == kSwap) {
      connect(label, &ItemLabel::released, this, [this](bool) { efis_.Label11_MouseUp(); });
    } else if (i == kPlanView) {
      connect(label, &ItemLabel::clicked, this, [&bar] { bar.Label13_Click(); });
    } else {
      connect(label, &ItemLabel::clicked, this, [&bar, n] { bar.Label7_Click(n); });
      connect(label, &ItemLabel::pressed, this, [&bar, n](bool right) { bar.Label7_MouseDown(n, right); });
      connect(label, &ItemLabel::released, this, [this, n](bool right) { efis_.Label7_MouseUp(n, right); });
    }
  }
  efis_.set_bar_widths(widths);
}

void PanelEfisWindow::build_handles() {
  const auto make = [this](const char* name, const QString& caption) {
    auto* label = new ItemLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    label->setFont(window_font(9, true));
    label->set_colour(kLit);
    fit_caption(label);
    return label;
  };
  grip_ = make("Image2", QStringLiteral("\u25E2"));  // a lower-right triangle: the grip
  height_ = make("Label14", QStringLiteral("Height"));
  width_ = make("Label15", QStringLiteral("Width"));
  // The handles stay hidden until the logic's handles_shown is set on refresh.
  height_->hide();
  width_->hide();
  connect(grip_, &ItemLabel::pressed, this, [this](bool) { efis_.Image2_MouseDown(); });
  connect(grip_, &ItemLabel::released, this, [this](bool) { efis_.Image2_MouseUp(); });
  connect(height_, &ItemLabel::pressed, this, [this](bool right) { efis_.Label14_MouseDown(right); });
  connect(width_, &ItemLabel::pressed, this, [this](bool right) { efis_.Label15_MouseDown(right); });
  // Both handles end their drag through the same handle_MouseUp.
  connect(height_, &ItemLabel::released, this, [this](bool) { efis_.handle_MouseUp(); });
  connect(width_, &ItemLabel::released, this, [this](bool) { efis_.handle_MouseUp(); });
}

// The bar, the line and the handles at their places in display units, after every change of size.
void PanelEfisWindow::place_controls() {
  const double w = width(), h = height();
  view_->setGeometry(rect());
  for (int i = 0; i < kPanelBarControls; ++i) {
    QWidget* c = bar_[i];
    // Lefts scale with the width: a left of 50 in a 200-pixel window gives x 100. A control taller
    // than the bar sits at y 0 and the others at kBarTop.
    c->move(static_cast<int>(kPanelBarLefts[i] * w / 100), c->height() > kPanelBarHeight ? 0 : kBarTop);
  }
  const int line_left = bar_[0]->x();
  // The line runs from the first control's left edge to 2 pixels short of the Swap label, which
  // stays visible beside it.
  line_->setGeometry(line_left, kBarTop, bar_[kSwap]->x() - line_left - 2, kPanelBarHeight);
  // Both axes scale: in a 200 by 100 window kGrip lands at x int(90.67) = 90 and y int(86.73) =
  // 86.
  const auto at = [&](QWidget* c, QPointF u) { c->move(static_cast<int>(u.x() * w / 100), static_cast<int>(u.y() * h / 100)); };
  at(grip_, kGrip);
  at(height_, kHeightHandle);
  at(width_, kWidthHandle);
}

void PanelEfisWindow::refresh() {
  const EfisToolbar& bar = efis_.toolbar();
  for (int i = 0; i < kPanelBarControls; ++i) {
    if (!items_[i]) continue;
    const EfisToolbar::Item item = kBarItems[i];
    // Send and Swap are never lit, whatever the toolbar says.
    const bool lit = i != kSend && i != kSwap && bar.lit(item);
    items_[i]->set_colour(lit ? kLit : kUnlit);
  }
  const bool line = efis_.line_shown();
  for (int i = 0; i < kPanelBarControls; ++i)
    if (i != kSwap) bar_[i]->setVisible(!line);
  line_->setVisible(line);
  line_->setText(efis_.line());
  height_->setVisible(efis_.handles_shown());
  width_->setVisible(efis_.handles_shown());
  heading_->setText(efis_.scene().heading);
  view_->update();
}

void PanelEfisWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place_controls();
}

void PanelEfisWindow::changeEvent(QEvent* event) {
  // Done before the base handler, so the focus hand-back is armed on every activation change.
  hand_focus_back_on_activation(ctx_, event);
  QWidget::changeEvent(event);
}

void PanelEfisWindow::closeEvent(QCloseEvent* event) {
  // The logic unloads before the close is accepted; the widget is then deleted because of
  // WA_DeleteOnClose.
  efis_.Form_Unload();
  event->accept();
}

}  // namespace sv

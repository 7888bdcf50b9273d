/*
 * Shared frame logic for the EFIS-style windows: the constructor ties the redraw timer to the
 * subclass's redraw_Timer but leaves it stopped, and closing stops it, stores the window's place
 * in twips through the subclass's keep_place, writes the settings, unloads the bar and clears
 * Label14.
 */
#include "efis/ui/bar_window.h"

#include "efis/palette.h"
#include "efis/ui/instrument_focus.h"
#include "efis/ui/instrument_window.h"
#include "efis/ui/item_label.h"
#include "mainwin/settings_form.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QCloseEvent>

namespace sv {

BarWindow::BarWindow(Context& ctx, SimWindowHost& host, InstrumentWindow which, QWidget* parent)
    : QWidget(parent, kInstrumentWindowFlags), ctx_(ctx), host_(host), redraw_(ctx.clock.make_timer()), which_(which) {
  setAttribute(Qt::WA_DeleteOnClose);
  paint_black(*this, QColor(kLit));
  // The call reaches the subclass's redraw_Timer; it can only fire after a subclass starts the
  // timer, once the whole object is built.
  redraw_->on_timeout = [this] { redraw_Timer(); };
  redraw_->stop();
}

BarWindow::~BarWindow() = default;

void BarWindow::paint_items() {
  const LabelBar& bar = label_bar();
  // Every one of the kItemCount entries in items_ must be set before this runs, since each is
  // dereferenced.
  for (int i = 0; i < LabelBar::kItemCount; ++i)
    items_[i]->set_colour(bar.lit(static_cast<LabelBar::Item>(i)) ? kLit : kUnlit);
}

void BarWindow::set_topmost(bool on) { host_.set_topmost(which_, on); }

void BarWindow::leave_attached_place() {
  if (ctx_.state.windows.Attached == 1) move(host_.normal_rect(which_).topLeft());
}

void BarWindow::closeEvent(QCloseEvent* event) {
  Parms& parms = ctx_.state.parms;
  redraw_->stop();
  ctx_.state.windows.Attached = 0;
  parms.set_twins();
  keep_place(parms, pos() * kTwipsPerPixel);
  write_parms_or_tell(ctx_);
  label_bar().unload();
  ctx_.zaz.set_text(Zaz::Label14, QString());
  event->accept();
}

void BarWindow::changeEvent(QEvent* event) {
  hand_focus_back_on_activation(ctx_, event);
  QWidget::changeEvent(event);
}

}  // namespace sv

/*
 * Builds the off-screen host and its close timer; arm_close starts the countdown, and the timer's
 * handler clears GpsOpen, stops itself and closes the widget.
 */
#include "mainwin/ui/blank1.h"

#include "shared/clock.h"
#include "shared/twips.h"
#include "shared/window_flags.h"

namespace sv {

Blank1::Blank1(Clock& clock, WindowFlags& flags, QWidget* parent)
    : QWidget(parent), flags_(flags), timer_(clock.make_timer()) {
  setGeometry(px(-30000), px(-30000), 1, 1);
  hide();
  timer_->on_timeout = [this] {
    flags_.GpsOpen = 0;
    timer_->stop();
    close();
  };
  timer_->stop();
}

Blank1::~Blank1() = default;

void Blank1::arm_close() { timer_->start(kCloseDelayMs); }

void Blank1::closeEvent(QCloseEvent* event) {
  timer_->stop();
  QWidget::closeEvent(event);
}

}  // namespace sv

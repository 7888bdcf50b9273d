#include "platform/ui/dialog_owner.h"

#include <QApplication>

namespace sv {

namespace {
// The window the last dialog gave the front back to: until the window system
// has made it active again, a dialog that follows at once belongs to it too.
QPointer<QWidget> returned_to;
}  // namespace

QWidget* window_in_use(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (returned_to && returned_to->isVisible()) return returned_to;
  return fallback ? fallback->window() : nullptr;
}

DialogOwner::~DialogOwner() {
  if (!owner_ || !owner_->isVisible()) return;
  returned_to = owner_;
  owner_->raise();
  owner_->activateWindow();
}

}  // namespace sv

/*
 * Shows a small centred notice with only the labels for the custom layers in use. It closes itself
 * after kLifeMs using a timer made by the given Clock, and WA_DeleteOnClose then frees it,
 * together with its timer.
 */
#include "mainwin/ui/wx_notice.h"

#include "platform/ui/screen_centre.h"
#include "shared/clock.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sv {

WxNotice::WxNotice(Clock& clock, bool winds_in_use, bool temps_in_use, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      timer_(clock.make_timer()) {
  setWindowTitle(QStringLiteral("Custom Weather"));
  setAttribute(Qt::WA_DeleteOnClose);
  QFont bold = font();
  bold.setPointSizeF(9.75);
  bold.setBold(true);
  winds_ = new QLabel(QStringLiteral("Custom Wind File in Use"));
  temps_ = new QLabel(QStringLiteral("Custom Temperature File in Use."));
  auto* layout = new QVBoxLayout(this);
  for (QLabel* label : {winds_, temps_}) {
    label->setFont(bold);
    label->setVisible(false);
    layout->addWidget(label);
  }
  winds_->setVisible(winds_in_use);
  temps_->setVisible(temps_in_use);
  // At least 260 x 70, so the window keeps a usable size even when neither label is shown.
  setFixedSize(sizeHint().expandedTo(QSize(260, 70)));
  centre_on_screen(this);

  timer_->on_timeout = [this] {
    // Stopped first so the timeout acts only once.
    timer_->stop();
    close();
  };
  timer_->start(kLifeMs);
}

WxNotice::~WxNotice() = default;

}  // namespace sv

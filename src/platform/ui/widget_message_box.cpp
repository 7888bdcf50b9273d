#include "platform/ui/widget_message_box.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/dialog_owner.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace sv {

namespace {
QMessageBox::StandardButtons buttons_of(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon icon_of(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton button_of(int answer) {
  switch (answer) {
    case kOk: return QMessageBox::Ok;
    case kCancel: return QMessageBox::Cancel;
    case kYes: return QMessageBox::Yes;
    case kNo: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

// The window manager draws the title in a face of its own, most often larger
// and bolder than the box's text, beside its window icon and buttons: the box
// is measured for it in a large bold face with a fixed allowance for the rest.
constexpr int kTitleFacePx = 14;
constexpr int kTitleBarAllowancePx = 140;

int title_bar_width(const QString& title) {
  return QFontMetrics(window_font(kTitleFacePx, true)).horizontalAdvance(title) + kTitleBarAllowancePx;
}

// A box with a short text is made as wide as its title bar needs to show the
// title whole; the box lays itself out around the row this adds.
void make_room_for_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(title_bar_width(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}
}  // namespace

int WidgetMessageBox::show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) {
  const DialogOwner owner(parent_);
  QMessageBox box(icon_of(style.icon), shown_title(title), text, buttons_of(buttons), owner.window());
  if (style.default_answer) box.setDefaultButton(button_of(style.default_answer));
  make_room_for_title(box);
  switch (box.exec()) {
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    case QMessageBox::Cancel: return kCancel;
    default: return buttons == Buttons::YesNo ? kNo : kOk;
  }
}

}  // namespace sv

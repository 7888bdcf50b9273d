#include "platform/ui/widget_message_box.h"

#include "platform/ui/dialog_owner.h"

#include <QMessageBox>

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
}  // namespace

int WidgetMessageBox::show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) {
  const DialogOwner owner(parent_);
  QMessageBox box(icon_of(style.icon), title, text, buttons_of(buttons), owner.window());
  if (style.default_answer) box.setDefaultButton(button_of(style.default_answer));
  switch (box.exec()) {
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    case QMessageBox::Cancel: return kCancel;
    default: return buttons == Buttons::YesNo ? kNo : kOk;
  }
}

}  // namespace sv

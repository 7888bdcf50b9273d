#include "platform/ui/widget_message_box.h"

#include <QMessageBox>

namespace sv {

int WidgetMessageBox::show(const QString& text, const QString& title, Buttons buttons) {
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (buttons) {
    case Buttons::Ok: break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; icon = QMessageBox::Question; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; icon = QMessageBox::Question; break;
    case Buttons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      icon = QMessageBox::Question;
      break;
  }
  QMessageBox box(icon, title, text, set, parent_);
  switch (box.exec()) {
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    case QMessageBox::Cancel: return kCancel;
    default: return buttons == Buttons::YesNo ? kNo : kOk;
  }
}

}  // namespace sv

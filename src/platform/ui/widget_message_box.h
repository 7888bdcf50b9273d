#pragma once
// Message boxes shown as real modal windows.
#include "platform/message_box.h"

class QWidget;

namespace sv {

class WidgetMessageBox final : public MessageBox {
 public:
  // The window the boxes are shown over; none until it is set.
  void set_parent(QWidget* parent) { parent_ = parent; }
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) override;

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace sv

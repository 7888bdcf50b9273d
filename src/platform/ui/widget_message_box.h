#pragma once
// Message boxes shown as real modal windows.
#include "platform/message_box.h"

class QWidget;

namespace sv {

class WidgetMessageBox final : public MessageBox {
 public:
  // The window the boxes are shown over when no window is in use.
  void set_parent(QWidget* parent) { parent_ = parent; }
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) override;

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace sv

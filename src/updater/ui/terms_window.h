#pragma once
// The installer's first window: the logo, the terms, "Agree" and "Cancel".
#include "updater/ui/update_window.h"

namespace sv {

class TermsWindow final : public UpdateWindow {
 public:
  TermsWindow();
  QPushButton* Command2 = nullptr;  // "Agree"
  QPushButton* Command1 = nullptr;  // "Cancel"
};

// The product's logo, drawn in code, of `size` pixels.
QPixmap update_logo(QSize size);

}  // namespace sv

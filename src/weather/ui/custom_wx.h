#pragma once
// The window "Customize Weather" (CustomWx): edits the custom wind and
// temperature layers. The Settings window opens it modally.
#include "weather/custom_wx_form.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace sv {

struct Context;

class CustomWx : public QDialog {
  Q_OBJECT
 public:
  explicit CustomWx(Context& ctx, QWidget* parent = nullptr);

  // Box n, 1 to 13, as the window names them.
  QLineEdit* Text(int n) const { return boxes_[n]; }

 private:
  void build();
  // Runs a button's work on the boxes as they stand.
  void press(void (CustomWxForm::*action)());

  CustomWxForm form_;
  std::array<QLineEdit*, 14> boxes_{};
};

}  // namespace sv

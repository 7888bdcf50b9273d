#pragma once
// The plan editor's "Weather Builder" group: the cover lists, the shared
// place where the cloud 1, cloud 2 or wind-layer pair of boxes shows (chosen
// by the options Cloud1, Cloud2, Wind), the wind, visibility, precipitation,
// temperature and pressure boxes, and "Attach to Flight Plan Selection".
#include "planning/plan_wx_builder.h"

#include <QObject>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sv {

class WxBuilderGroup : public QObject {
  Q_OBJECT
 public:
  // Builds the group on `window`; `attach` runs with the boxes' texts.
  WxBuilderGroup(QWidget* window, std::function<void(const WxBuilderForm&)> attach);

  // What the boxes hold now.
  WxBuilderForm form() const;
  // The layout switch of OptCB(index): which pair shows in the shared place.
  void choose_option(int index);
  int option() const { return option_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox *cld1_ = nullptr, *cld2_ = nullptr;
  QLineEdit *cld1b_ = nullptr, *cld1t_ = nullptr, *cld2b_ = nullptr, *cld2t_ = nullptr;
  QLineEdit *text1_ = nullptr, *swtop_ = nullptr, *w0spd_ = nullptr, *w0dir_ = nullptr;
  QLabel *label22_ = nullptr, *label25_ = nullptr;
  QRadioButton* opt_[3] = {};
  int option_ = 0;
};

}  // namespace sv

#pragma once
// The configuration window "Get METAR configuration": the phone-book entries,
// the own-connection box, the Select-All and Copy letters, Save and Exit,
// bound to ConfigForm. Its phone-book panel has no controls on screen.
#include "wxfetch/config_form.h"
#include "wxfetch/ui/form_window.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace sv {

class ConfigWindow : public FormWindow<ConfigForm> {
  Q_OBJECT
 public:
  ConfigWindow(GetMetarServices& services, QWidget* parent = nullptr);

  ConfigForm& form() { return form_; }
  QListWidget* lstEntries() const { return entries_; }
  QCheckBox* Check1() const { return check_; }
  QLineEdit* Text2() const { return text2_; }
  QLineEdit* Text3() const { return text3_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mirror();

  QListWidget* entries_ = nullptr;
  QCheckBox* check_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
};

}  // namespace sv

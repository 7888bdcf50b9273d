#pragma once
// "Settings" (ParmMaint): edits the settings and saves them, customises the
// weather layers, installs the panel gauge and picks a custom region file.
// Opened without blocking the main window.
#include "mainwin/settings_form.h"

#include <QDialog>
#include <QHash>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace sv {

struct Context;

class ParmMaintWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ParmMaintWindow(Context& ctx, QWidget* parent = nullptr);

  // The controls by their names ("sd", "Check4", "Option7", "save_parms", ...).
  QWidget* control(const QString& name) const { return controls_.value(name); }
  template <class T>
  T* control_as(const QString& name) const { return qobject_cast<T*>(control(name)); }

  SettingsForm form() const;
  bool settings_touched() const { return settings_touched_; }

  // The Descend and Minutes checks as the focus leaves their boxes.
  bool leave_descend();
  bool leave_minutes();

  void save_parms_Click();
  void Command1_Click();  // Close

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void build_numbers(QVBoxLayout* layout);
  void build_switches(QVBoxLayout* layout);
  void build_access(QVBoxLayout* layout);
  void connect_reactions();
  void load();
  // A reaction that runs only when the mouse, not the keyboard, clicked the button.
  void on_mouse_click(QAbstractButton* button, std::function<void()> reaction);
  void custom_file_clicked(bool checked);
  void career_released();
  bool may_close();  // asks when something was touched
  void set_region_enabled(bool on);

  template <class T>
  T* add(const QString& name, T* widget) {
    widget->setObjectName(name);
    controls_.insert(name, widget);
    return widget;
  }
  QLineEdit* edit(const QString& name) const;
  QCheckBox* check(const QString& name) const;
  QRadioButton* option(const QString& name) const;

  Context& ctx_;
  QHash<QString, QWidget*> controls_;
  QLineEdit* uom_ = nullptr;  // the hidden box behind the unit options
  bool settings_touched_ = false;
  bool closing_ = false;
  QObject* mouse_pressed_ = nullptr;
};

}  // namespace sv

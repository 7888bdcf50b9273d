#pragma once
// The window "db", "Define Database Load Region": edits the custom load
// region, saves and loads pattern files, takes bounds from a flight plan and
// asks for a reload of the waypoint store. Opened modally by the main window.
#include "planning/region_form.h"
#include "shared/clock.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace sv {

struct Context;

class RegionWindow : public QDialog {
  Q_OBJECT
 public:
  explicit RegionWindow(Context& ctx, QWidget* parent = nullptr);
  ~RegionWindow() override;

  RegionForm form() const;
  void set_form(const RegionForm& form);
  QString file_in_use() const;  // Label2

  // The buttons' work once a file is chosen (the buttons ask the file dialog).
  void save_pattern(const QString& path);       // Command1 "Save Pattern"
  void load_pattern(const QString& path);       // Command2 "Load Pattern"
  void load_plan_region(const QString& path);   // Command5 "Load Special Flight Plan Region"
  void load_waypoints_now();                    // Command4 "Load Waypoints Now"
  const Timer& load_timer() const { return *timer1_; }

 private:
  struct BoundControls {
    QLineEdit* degrees;
    QRadioButton* more;
    QRadioButton* less;
    QCheckBox* hemisphere;
  };
  void build();
  void set_label2(const QString& text);
  void Timer1_Timer();

  Context& ctx_;
  BoundControls west_{}, east_{}, north_{}, south_{};
  QCheckBox* incl_[4] = {};  // Check1 VOR's, Check2 NDB's, Check3 Waypoints, Check12 Airports
  QLabel* label2_ = nullptr;
  std::unique_ptr<Timer> timer1_;
};

}  // namespace sv

#pragma once
// The "Add SIDS/STARS" window (SidStar over the main window's route, SidStar1
// over the plan editor's rows; the same face): two buttons, each asking for a
// departure or arrival file and inserting it, after which the window closes
// whatever the outcome.
#include "planning/sid_star.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace sv {

class SidStarWindow : public QDialog {
  Q_OBJECT
 public:
  SidStarWindow(std::function<void(SidStarKind)> insert, QWidget* parent = nullptr);

  QPushButton* Command1() const { return command1_; }  // SIDs
  QPushButton* Command2() const { return command2_; }  // STARs

 private:
  void run(SidStarKind kind);
  std::function<void(SidStarKind)> insert_;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
};

}  // namespace sv

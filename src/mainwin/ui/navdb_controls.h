#pragma once
// The main window's controls of the navigation database that the route area
// does not hold: the "Load Region" picture, which opens the region window
// modally, and the active-waypoint label's clicks (a click clears the route
// list's selection, a double click copies the name into the search box).
#include <QObject>

class QWidget;

namespace sv {

class PlainButton;
class Program;

class NavDbControls : public QObject {
  Q_OBJECT
 public:
  // Builds the picture on `window`; `fwayp` is the active-waypoint label.
  NavDbControls(Program& program, QWidget* window, QWidget* fwayp);

  PlainButton* Picture26() const { return region_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& program_;
  QWidget* window_;
  QWidget* fwayp_;
  PlainButton* region_ = nullptr;
};

}  // namespace sv

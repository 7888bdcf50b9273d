#pragma once
// Clicks on the active-waypoint label FWAYP: a click clears the route list's
// selection, a double click copies the name into the search box.
#include <QObject>

class QWidget;

namespace sv {

class Zaz;

class FwaypClicks : public QObject {
  Q_OBJECT
 public:
  FwaypClicks(Zaz& zaz, QWidget* fwayp);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Zaz& zaz_;
};

}  // namespace sv

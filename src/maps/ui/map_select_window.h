#pragma once
// The map chooser "Select Map": three buttons, centred on the screen, shown
// modally by the main window's map picture. It beeps as it opens.
#include "maps/map_select.h"

#include <QDialog>

namespace sv {

struct Context;

class MapSelectWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MapSelectWindow(Context& ctx, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  MapSelect select_;
};

}  // namespace sv

#pragma once
// A plain command button of the main window that also answers the right
// mouse button, which some commands use for a second action.
#include <QPushButton>

namespace sv {

class PlainButton : public QPushButton {
  Q_OBJECT
 public:
  PlainButton(const QString& text, QWidget* parent);

 signals:
  // The right button was pressed and released over the button.
  void rightClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sv

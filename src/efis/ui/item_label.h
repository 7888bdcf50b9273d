#pragma once
// A label-bar item: a caption in the colour of its state that reports the
// press and release of a mouse button, then the click (for either button,
// when released over it).
#include <QLabel>

namespace sv {

class ItemLabel : public QLabel {
  Q_OBJECT
 public:
  ItemLabel(const QString& caption, QWidget* parent);
  void set_colour(QRgb colour);

 signals:
  void pressed(bool right_button);
  void released(bool right_button);
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace sv

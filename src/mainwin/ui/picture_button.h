#pragma once
// A picture acting as a button, as every command of the main window is: it
// shows a raised button with its label, takes a single sunken border while a
// mouse button is held on it, and acts when that button is released, telling
// which button it was.
#include <QPixmap>
#include <QWidget>

namespace sv {

class PictureButton : public QWidget {
  Q_OBJECT
 public:
  // `name` is the picture's control name ("Picture17"); the picture fills `geometry`.
  PictureButton(const QString& name, const QString& label, const QRect& geometry, QWidget* parent);

  const QString& label() const { return label_; }
  bool pressed_look() const { return pressed_; }

 signals:
  void released(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString label_;
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace sv

#pragma once
// The GPS window on screen: a small borderless face of green text on black
// that mirrors the labels of its logic (Gps2) and hands it the pilot's mouse.
// The title strip drags it and opens the menu; the window closes itself once
// the logic has unloaded, and a close from the desktop (Alt+F4) runs that
// unload as "Close GPS" does.
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace sv {

class Gps2;
class GpsLabel;

class Gps2Window : public QWidget {
  Q_OBJECT
 public:
  explicit Gps2Window(Gps2& gps, QWidget* parent = nullptr);
  ~Gps2Window() override;

  // The label showing a control (null for none), for tests and the captions check.
  QWidget* control(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void mirror(int id);
  void unloaded();
  // Mouse on a control, as the logic's handlers take it.
  void pressed(int id, int button);
  void released(int id, int button, bool inside);

  QPointer<Gps2> gps_;
  QHash<int, GpsLabel*> controls_;
  QWidget* menu_ = nullptr;
  QRect title_strip_;
  bool dragging_ = false;
  QPoint drag_from_;
};

}  // namespace sv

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

// Binds item `item` (0 to 9) of a window's Label7 bar to the bar's handlers:
// the press, the release and the click.
template <typename Bar>
void bind_label7_item(ItemLabel* label, int item, Bar& bar) {
  QObject::connect(label, &ItemLabel::pressed, label, [&bar, item](bool right) { bar.Label7_MouseDown(item, right); });
  QObject::connect(label, &ItemLabel::released, label, [&bar, item](bool right) { bar.Label7_MouseUp(item, right); });
  QObject::connect(label, &ItemLabel::clicked, label, [&bar, item] { bar.Label7_Click(item); });
}

}  // namespace sv

#pragma once
// The scene's small repeated marks - station circles and labels - drawn once
// into little pictures and then copied into place. A full store puts tens of
// thousands of them on a display every redraw; copying a picture costs a
// fraction of laying out a text or tracing an ellipse each time.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <utility>

class QPainter;

namespace sv {

class StampCache {
 public:
  // Draws a one-pixel circle of radius `r` pixels around `centre`.
  void circle(QPainter& p, QPointF centre, double r, QRgb colour);
  // Draws `text` in `font` with its top-left corner at `top_left`.
  void text(QPainter& p, QPointF top_left, const QString& text, const QFont& font, QRgb colour);

 private:
  struct Stamp {
    QImage image;   // null: the mark draws nothing
    QPoint offset;  // from the rounded anchor point to the picture's corner
  };
  static Stamp cut_to_ink(Stamp stamp);
  const Stamp& circle_stamp(double r, QRgb colour);
  const Stamp& text_stamp(const QString& text, const QFont& font, QRgb colour);

  QHash<quint64, Stamp> circles_;                 // by radius in quarter pixels and colour
  QHash<std::pair<QString, QRgb>, Stamp> texts_;  // by text and colour, in `text_font_`
  QFont text_font_;
};

}  // namespace sv

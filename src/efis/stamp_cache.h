#pragma once
// The scene's small repeated marks - station circles and labels - drawn once
// into little pictures and then copied into place. A full store puts tens of
// thousands of them on a display every redraw; copying a picture costs a
// fraction of laying out a text or tracing an ellipse each time, and laying
// them all at once skips the pixels later marks cover.
#include "efis/stamp_compositor.h"
#include "shared/num.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

namespace sv {

class StampCache {
 public:
  // Marks from now on go onto `p`, inside `clip`; texts in `font`.
  void begin(QPainter& p, const QRectF& clip, const QFont& font = {});
  // A one-pixel circle of radius `r` pixels around `centre`. Consecutive
  // circles are mostly alike: the last one's stamp is taken again.
  void circle(QPointF centre, double r, QRgb colour) {
    place(last_circle_ && r == last_circle_r_ && colour == last_circle_colour_ ? *last_circle_ : circle_stamp(r, colour),
          centre);
  }
  // `text` with its top-left corner at `top_left`.
  void text(QPointF top_left, const QString& text, QRgb colour) { place(text_stamp(text, colour), top_left); }
  // Draws the marks still waiting: before the painter draws anything else.
  void flush();

 private:
  struct Stamp {
    StampMask mask;  // no pixels: the mark draws nothing
    QPoint offset;   // from the rounded anchor point to the picture's corner
  };
  // Looked up by a view of the text, no copy of it for each label drawn, and
  // its hash worked out once for the table and the recent labels.
  struct TextKey {
    QString text;
    QRgb colour;
    std::size_t hash;
  };
  struct TextView {
    QStringView text;
    QRgb colour;
    std::size_t hash;
  };
  struct TextKeyHash {
    using is_transparent = void;
    template <class Key>
    std::size_t operator()(const Key& key) const {
      return key.hash;
    }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.colour == b.colour && a.text.size() == b.text.size() &&
             std::equal(a.text.begin(), a.text.end(), b.text.begin());
    }
  };
  using TextTable = std::unordered_map<TextKey, Stamp, TextKeyHash, TextKeyEqual>;
  static Stamp cut_to_ink(QImage image, QPoint offset);
  const Stamp& circle_stamp(double r, QRgb colour);
  const Stamp& text_stamp(const QString& text, QRgb colour);
  void forget_texts();
  // Here, not in the source file: it runs for every mark.
  void place(const Stamp& stamp, QPointF at) {
    if (!stamp.mask.pixels) return;
    const QPoint corner = QPoint(num::int_floor(at.x()), num::int_floor(at.y())) + stamp.offset;
    if (image_) compositor_.add(stamp.mask, corner);
    else draw_alone(stamp, corner);
  }
  void draw_alone(const Stamp& stamp, QPoint corner);

  // Kept in maps whose entries stay put, as waiting marks point at them.
  std::unordered_map<quint64, Stamp> circles_;  // by radius in quarter pixels and colour
  TextTable texts_;  // by text and colour, in `text_font_`
  // A display repeats its labels many times, a full store some thousands of
  // them: the last entry of texts_ of each of many thousand slots, with its
  // hash, found without the table's search and, for another text, without a
  // look at the entry.
  struct Recent {
    std::size_t hash = 0;
    const TextTable::value_type* entry = nullptr;
  };
  static constexpr int kRecentBits = 14;
  std::vector<Recent> recent_texts_ = std::vector<Recent>(std::size_t{1} << kRecentBits);
  QFont text_font_;
  double last_circle_r_ = 0;
  QRgb last_circle_colour_ = 0;
  const Stamp* last_circle_ = nullptr;
  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;  // where the compositor draws; none: the painter draws each mark
  QRect clip_;
  StampCompositor compositor_;
};

}  // namespace sv

#include "efis/stamp_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace sv {

namespace {

// Past this many labels the cache starts again: a store of distinct names
// must not hold a picture of every one for the program's life.
constexpr qsizetype kMaxTexts = 8192;

QPoint rounded(QPointF at) { return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))}; }

QImage clear_image(int w, int h) {
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The box around the pixels a stamp draws; empty when it draws none.
QRect ink_box(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// A transparent pixel changes nothing it is drawn over: the stamp keeps only
// its ink, and a stamp without any is never drawn.
StampCache::Stamp StampCache::cut_to_ink(Stamp stamp) {
  const QRect ink = ink_box(stamp.image);
  return ink.isEmpty() ? Stamp{} : Stamp{stamp.image.copy(ink), stamp.offset + ink.topLeft()};
}

const StampCache::Stamp& StampCache::circle_stamp(double r, QRgb colour) {
  // Radii are kept to a quarter pixel; nothing on a display tells them finer.
  const quint64 quarters = static_cast<quint64>(std::lround(r * 4));
  const quint64 key = (quarters << 32) | colour;
  auto it = circles_.find(key);
  if (it != circles_.end()) return *it;
  const int half = static_cast<int>(std::ceil(quarters / 4.0)) + 2;
  Stamp stamp{clear_image(2 * half + 1, 2 * half + 1), QPoint(-half, -half)};
  QPainter sp(&stamp.image);
  QPen pen{QColor(colour)};
  pen.setWidth(0);
  sp.setPen(pen);
  sp.drawEllipse(QPointF(half, half), quarters / 4.0, quarters / 4.0);
  sp.end();
  return *circles_.insert(key, cut_to_ink(std::move(stamp)));
}

const StampCache::Stamp& StampCache::text_stamp(const QString& text, const QFont& font, QRgb colour) {
  if (font != text_font_ || texts_.size() >= kMaxTexts) {
    texts_.clear();
    text_font_ = font;
  }
  const std::pair<QString, QRgb> key{text, colour};
  auto it = texts_.find(key);
  if (it != texts_.end()) return *it;
  const QFontMetricsF metrics(font);
  // Room for a bold face's overhang on either side.
  const int pad = 2;
  Stamp stamp{clear_image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * pad,
                          static_cast<int>(std::ceil(metrics.height())) + 1),
              QPoint(-pad, 0)};
  QPainter sp(&stamp.image);
  sp.setFont(font);
  sp.setPen(QColor(colour));
  sp.drawText(QPointF(pad, metrics.ascent()), text);
  sp.end();
  return *texts_.insert(key, cut_to_ink(std::move(stamp)));
}

void StampCache::circle(QPainter& p, QPointF centre, double r, QRgb colour) {
  const Stamp& s = circle_stamp(r, colour);
  if (!s.image.isNull()) p.drawImage(rounded(centre) + s.offset, s.image);
}

void StampCache::text(QPainter& p, QPointF top_left, const QString& text, const QFont& font, QRgb colour) {
  const Stamp& s = text_stamp(text, font, colour);
  if (!s.image.isNull()) p.drawImage(rounded(top_left) + s.offset, s.image);
}

}  // namespace sv

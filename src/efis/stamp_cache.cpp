#include "efis/stamp_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sv {

namespace {

// Past this many labels the cache starts again: a store of distinct names
// must not hold a picture of every one for the program's life.
constexpr qsizetype kMaxTexts = 8192;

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
StampCache::Stamp StampCache::cut_to_ink(QImage image, QPoint offset) {
  const QRect ink = ink_box(image);
  return ink.isEmpty() ? Stamp{StampMask{}, {}} : Stamp{StampMask(image.copy(ink)), offset + ink.topLeft()};
}

const StampCache::Stamp& StampCache::circle_stamp(double r, QRgb colour) {
  last_circle_r_ = r;
  last_circle_colour_ = colour;
  // Radii are kept to a quarter pixel; nothing on a display tells them finer.
  const quint64 quarters = static_cast<quint64>(std::lround(r * 4));
  const quint64 key = (quarters << 32) | colour;
  auto it = circles_.find(key);
  if (it != circles_.end()) return *(last_circle_ = &it->second);
  const int half = static_cast<int>(std::ceil(quarters / 4.0)) + 2;
  QImage image = clear_image(2 * half + 1, 2 * half + 1);
  QPainter sp(&image);
  QPen pen{QColor(colour)};
  pen.setWidth(0);
  sp.setPen(pen);
  sp.drawEllipse(QPointF(half, half), quarters / 4.0, quarters / 4.0);
  sp.end();
  last_circle_ = &circles_.emplace(key, cut_to_ink(std::move(image), QPoint(-half, -half))).first->second;
  return *last_circle_;
}

void StampCache::forget_texts() {
  flush();  // the waiting marks may be among those forgotten
  texts_.clear();
  std::fill(recent_texts_.begin(), recent_texts_.end(), Recent{});
}

const StampCache::Stamp& StampCache::text_stamp(const QString& text, QRgb colour) {
  std::size_t hash = std::size_t(text.size());
  for (QChar c : text) hash = hash * 31 + c.unicode();
  const TextView view{text, colour, hash ^ colour};
  // The text's hash spreads little over its low bits: its high bits, mixed, pick the slot.
  Recent& recent = recent_texts_[(uint64_t(view.hash) * 0x9e3779b97f4a7c15ull) >> (64 - kRecentBits)];
  if (recent.entry && recent.hash == view.hash && TextKeyEqual{}(recent.entry->first, view))
    return recent.entry->second;
  auto it = texts_.find(view);
  if (it == texts_.end()) {
    if (texts_.size() >= kMaxTexts) forget_texts();
    const QFontMetricsF metrics(text_font_);
    // Room for a bold face's overhang on either side.
    const int pad = 2;
    QImage image = clear_image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * pad,
                               static_cast<int>(std::ceil(metrics.height())) + 1);
    QPainter sp(&image);
    sp.setFont(text_font_);
    sp.setPen(QColor(colour));
    sp.drawText(QPointF(pad, metrics.ascent()), text);
    sp.end();
    it = texts_.emplace(TextKey{text, colour, view.hash}, cut_to_ink(std::move(image), QPoint(-pad, 0))).first;
  }
  recent = {view.hash, &*it};
  return it->second;
}

void StampCache::begin(QPainter& p, const QRectF& clip, const QFont& font) {
  flush();
  if (font != text_font_) {
    forget_texts();
    text_font_ = font;
  }
  painter_ = &p;
  clip_ = clip.toRect();
  // The compositor draws whole pixels: a clip between them is left to the painter.
  image_ = QRectF(clip_) == clip ? StampCompositor::target_of(p) : nullptr;
}

void StampCache::draw_alone(const Stamp& stamp, QPoint corner) { painter_->drawImage(corner, stamp.mask.image); }

void StampCache::flush() {
  if (image_ && !compositor_.empty()) compositor_.draw(*image_, clip_);
}

}  // namespace sv

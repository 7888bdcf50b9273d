#include "efis/stamp_compositor.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <climits>

namespace sv {

namespace {

// The painter's source over for premultiplied pixels, with its rounding.
QRgb over(QRgb src, QRgb dst) {
  const uint32_t a = 255 - qAlpha(src);
  uint64_t t = ((dst & 0x00ff00ffu) | (uint64_t(dst & 0xff00ff00u) << 24)) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
  t &= 0x00ff00ff00ff00ffull;
  return src + static_cast<QRgb>((t & 0x00ff00ffu) | ((t >> 24) & 0xff00ff00u));
}

}  // namespace

StampMask::StampMask(QImage premultiplied)
    : image(std::move(premultiplied)), width(image.width()), height(image.height()), words((width + 63) / 64) {
  pixels = reinterpret_cast<const QRgb*>(image.constBits());
  ink.assign(std::size_t(words) * height, 0);
  opaque.assign(ink.size(), 0);
  for (int y = 0; y < height; ++y) {
    const QRgb* row = pixels + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) {
      const uint64_t bit = uint64_t{1} << (x & 63);
      const std::size_t word = std::size_t(x >> 6) * height + y;
      if (qAlpha(row[x]) > 0) ink[word] |= bit;
      if (qAlpha(row[x]) == 255) opaque[word] |= bit;
    }
  }
}

QImage* StampCompositor::target_of(QPainter& p) {
  QPaintDevice* device = p.device();
  if (!p.isActive() || !device || device->devType() != QInternal::Image || p.paintEngine()->type() != QPaintEngine::Raster)
    return nullptr;
  auto* image = static_cast<QImage*>(device);
  const bool plain = image->format() == QImage::Format_ARGB32_Premultiplied &&
                     p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1.0 &&
                     p.deviceTransform().type() == QTransform::TxNone;
  return plain ? image : nullptr;
}

// Walks the band's stamps from the latest back, keeping of each the pixels no
// later stamp covers; pixels outside the band count as covered from the start.
// What covers the band is kept a column of 64 pixels at a time, each column's
// rows one after the other, as the stamps' masks are.
void StampCompositor::find_visible(QImage& image, const QRect& band, const Placed* from, const Placed* to) {
  const int margin = widest_ + 1;  // columns either side of the band's own
  const int columns = margin + (band.width() + 63) / 64 + margin;
  const int rows = band.height();
  covered_.assign(std::size_t(columns) * rows, ~uint64_t{0});
  std::fill(covered_.begin() + std::size_t(margin) * rows, covered_.begin() + std::size_t(margin + band.width() / 64) * rows,
            0);
  if (band.width() % 64)
    std::fill_n(covered_.begin() + std::size_t(margin + band.width() / 64) * rows, rows,
                ~uint64_t{0} << (band.width() % 64));
  // The walk writes a record for every row word and keeps those that show.
  Visible* out = visible_.data();
  QRgb* const bits = reinterpret_cast<QRgb*>(image.bits());
  const qsizetype line = image.bytesPerLine() / 4;
  for (const Placed* i = to; i-- != from;) {
    const StampMask& s = *i->stamp;
    const QPoint at = i->at;
    const int left = at.x() - band.left(), top = at.y() - band.top();
    if (left >= band.width() || left + s.width <= 0) continue;
    const int first = std::max(0, -top), count = std::min(s.height, rows - top) - first;
    if (std::size_t(visible_.data() + visible_.size() - out) < std::size_t(count) * s.words) {
      const std::size_t kept = std::size_t(out - visible_.data());
      visible_.resize(std::max(2 * visible_.size(), kept + std::size_t(count) * s.words));
      out = visible_.data() + kept;
    }
    // Every row of the stamp starts at the same bit of its column; a shift
    // of 0 would leave the next column's word shifted by 64.
    const int shift = (margin * 64 + left) & 63;
    const int up = shift ? 64 - shift : 0;
    const uint64_t has_next = shift ? ~uint64_t{0} : 0;
    uint64_t* shown = shown_.data();
    for (int k = 0; k < s.words; ++k) {
      const uint64_t* ink = s.ink.data() + std::size_t(k) * s.height + first;
      const uint64_t* opaque = s.opaque.data() + std::size_t(k) * s.height + first;
      uint64_t* column = covered_.data() + std::size_t((margin * 64 + left) / 64 + k) * rows + top + first;
      uint64_t* next = column + rows;
      for (int r = 0; r < count; ++r) {
        shown[r] = ink[r] & ~((column[r] >> shift) | ((next[r] << up) & has_next));
        column[r] |= opaque[r] << shift;
        next[r] |= (opaque[r] >> up) & has_next;
      }
      const QRgb* src = s.pixels + std::size_t(first) * s.width + 64 * k;
      QRgb* dst = bits + (at.y() + first) * line + at.x() + 64 * k;
      for (int r = 0; r < count; ++r, src += s.width, dst += line) {
        *out = {src, dst, shown[r]};
        out += shown[r] != 0;
      }
    }
  }
  visible_count_ = std::size_t(out - visible_.data());
}

void StampCompositor::draw(QImage& image, const QRect& clip) {
  if (pending_.empty()) return;
  // Only the rows and columns the stamps reach need a record of what covers them.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  widest_ = tallest_ = 0;
  for (const Placed& s : pending_) {
    widest_ = std::max(widest_, s.stamp->words);
    tallest_ = std::max(tallest_, s.stamp->height);
    left = std::min(left, s.at.x());
    top = std::min(top, s.at.y());
    right = std::max(right, s.at.x() + s.stamp->width);
    bottom = std::max(bottom, s.at.y() + s.stamp->height);
  }
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & clip & image.rect();
  if (!area.isEmpty()) {
    if (shown_.size() < std::size_t(tallest_)) shown_.resize(tallest_);
    // Band by band, so that what covers a band and the band's own pixels stay
    // in the processor's cache: each band's stamps in drawing order.
    const int bands = (area.height() + kBandRows - 1) / kBandRows;
    band_start_.assign(bands + 1, 0);
    const auto band_of = [&](int y) { return std::clamp((y - area.top()) / kBandRows, 0, bands - 1); };
    const auto reaches = [&](const Placed& s) {
      return s.at.y() < area.bottom() + 1 && s.at.y() + s.stamp->height > area.top();
    };
    for (const Placed& s : pending_)
      if (reaches(s))
        for (int b = band_of(s.at.y()); b <= band_of(s.at.y() + s.stamp->height - 1); ++b) ++band_start_[b + 1];
    for (int b = 0; b < bands; ++b) band_start_[b + 1] += band_start_[b];
    in_band_.resize(band_start_[bands]);
    std::vector<uint32_t> next(band_start_.begin(), band_start_.end() - 1);
    for (const Placed& s : pending_)
      if (reaches(s))
        for (int b = band_of(s.at.y()); b <= band_of(s.at.y() + s.stamp->height - 1); ++b) in_band_[next[b]++] = s;
    for (int b = 0; b < bands; ++b) {
      const QRect band(area.left(), area.top() + b * kBandRows, area.width(),
                       std::min(kBandRows, area.height() - b * kBandRows));
      find_visible(image, band, in_band_.data() + band_start_[b], in_band_.data() + band_start_[b + 1]);
      // Latest first in the record: drawn from its end. An opaque pixel needs
      // no test: over it gives the pixel itself.
      for (std::size_t n = visible_count_; n-- > 0;) {
        const Visible& v = visible_[n];
        for (uint64_t bit = v.bits; bit; bit &= bit - 1) {
          const int j = std::countr_zero(bit);
          v.dst[j] = over(v.src[j], v.dst[j]);
        }
      }
    }
  }
  pending_.clear();
}

}  // namespace sv

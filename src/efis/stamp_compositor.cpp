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
  std::optional<QRgb> first_opaque;
  bool alike = true;
  ink.assign(std::size_t(words) * height, 0);
  opaque.assign(ink.size(), 0);
  for (int y = 0; y < height; ++y) {
    const QRgb* row = pixels + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) {
      const uint64_t bit = uint64_t{1} << (x & 63);
      const std::size_t word = std::size_t(x >> 6) * height + y;
      if (qAlpha(row[x]) > 0) ink[word] |= bit;
      if (qAlpha(row[x]) < 255) continue;
      opaque[word] |= bit;
      if (!first_opaque) first_opaque = row[x];
      alike = alike && row[x] == *first_opaque;
    }
  }
  if (alike) opaque_colour = first_opaque;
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

namespace {

// One column of a stamp's rows against what covers them: `column` the
// covering words its first pixel falls in, `next` those of the column after,
// which its last pixels reach unless it starts on a column's edge (`shift`
// 0). Marks the stamp's opaque pixels covered and writes, per row, the bits
// still seen that blend and those that are opaque to `seen`; true when any is.
template <bool kStraddles>
bool see_rows(const uint64_t* __restrict ink, const uint64_t* __restrict opaque, uint64_t* __restrict column,
              uint64_t* __restrict next, uint64_t* __restrict seen, int rows, int shift) {
  const int up = 64 - shift;
  uint64_t any = 0;
  for (int r = 0; r < rows; ++r) {
    const uint64_t covered = kStraddles ? (column[r] >> shift) | (next[r] << up) : column[r];
    const uint64_t shown = ink[r] & ~covered;
    seen[2 * r] = shown & ~opaque[r];
    seen[2 * r + 1] = shown & opaque[r];
    any |= shown;
    column[r] |= opaque[r] << shift;
    if (kStraddles) next[r] |= opaque[r] >> up;
  }
  return any != 0;
}

}  // namespace

// Keeps of a stamp's rows in the band those pixels no later stamp covers;
// pixels outside the band count as covered from the start. `x`: its left edge
// from the band's.
void StampCompositor::find_visible(Band& band, std::size_t index, const StampMask& s, QPoint at, int x) {
  const int top = at.y() - band.top;
  const int first = std::max(0, -top), count = std::min(s.height, band.rows - top) - first;
  const int shift = (margin_ * 64 + x) & 63;
  uint64_t* const cover = covered_.data() + index * std::size_t(columns_) * kBandRows +
                          std::size_t((margin_ * 64 + x) / 64) * kBandRows + std::size_t(top + first);
  const std::size_t words = 2 * std::size_t(count);
  for (int k = 0; k < s.words; ++k) {
    const std::size_t mask_row = std::size_t(k) * std::size_t(s.height) + std::size_t(first);
    const uint64_t* const ink = s.ink.data() + mask_row;
    const uint64_t* const opaque = s.opaque.data() + mask_row;
    uint64_t* const column = cover + std::size_t(k) * kBandRows;
    uint64_t* const next = column + kBandRows;  // the band's margin keeps it inside covered_
    if (band.shown.size() - band.used < words) band.shown.resize(std::max(2 * band.shown.size(), band.used + words));
    uint64_t* const seen = band.shown.data() + band.used;
    if (!(shift ? see_rows<true>(ink, opaque, column, next, seen, count, shift)
                : see_rows<false>(ink, opaque, column, next, seen, count, 0)))
      continue;
    band.visible.push_back({s.pixels + std::size_t(first) * std::size_t(s.width) + std::size_t(64 * k), band.used,
                            at.x() + 64 * k, top + first, count, s.width,
                            s.opaque_colour});
    band.used += words;
  }
}

bool StampCompositor::covered_whole(std::size_t index) const {
  const auto begin = covered_.begin() + std::ptrdiff_t((index * std::size_t(columns_) + std::size_t(margin_)) * kBandRows);
  return std::all_of(begin, begin + std::ptrdiff_t(own_) * kBandRows, [](uint64_t w) { return w == ~uint64_t{0}; });
}

// Latest first in the record: drawn from its end. Over an opaque pixel gives
// the pixel itself: it is copied, or written as the stamp's one opaque colour
// without a look at its pixels.
void StampCompositor::blend(QImage& image, const Band& band) const {
  if (band.visible.empty()) return;
  const qsizetype line = image.bytesPerLine() / 4;
  QRgb* const top = reinterpret_cast<QRgb*>(image.bits()) + band.top * line;
  for (std::size_t n = band.visible.size(); n-- > 0;) {
    const Visible& v = band.visible[n];
    const uint64_t* const bits = band.shown.data() + v.bits;
    for (int r = 0; r < v.rows; ++r) {
      const uint64_t blended = bits[2 * r], copied = bits[2 * r + 1];
      if (!(blended | copied)) continue;
      // Indexed from the row's start: a column cut by the left edge begins
      // before it, and a pointer to there would lie outside the image.
      QRgb* const row = top + (v.row + r) * line;
      const QRgb* const src = v.src + std::size_t(r) * std::size_t(v.line);
      for (uint64_t bit = blended; bit; bit &= bit - 1) {
        const int j = std::countr_zero(bit);
        row[v.x + j] = over(src[j], row[v.x + j]);
      }
      if (v.solid) {
        for (uint64_t bit = copied; bit; bit &= bit - 1) row[v.x + std::countr_zero(bit)] = *v.solid;
      } else {
        for (uint64_t bit = copied; bit; bit &= bit - 1) {
          const int j = std::countr_zero(bit);
          row[v.x + j] = src[j];
        }
      }
    }
  }
}

// The stamps are walked once from the latest back, each band of rows it
// reaches keeping what it shows there; a band covered whole takes no more,
// and the walk ends when every band is.
void StampCompositor::draw(QImage& image, const QRect& clip) {
  if (pending_.empty()) return;
  // Only the rows and columns the stamps reach need a record of what covers them.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, widest = 0;
  for (const Placed& s : pending_) {
    widest = std::max(widest, s.stamp->words);
    left = std::min(left, s.at.x());
    top = std::min(top, s.at.y());
    right = std::max(right, s.at.x() + s.stamp->width);
    bottom = std::max(bottom, s.at.y() + s.stamp->height);
  }
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & clip & image.rect();
  if (!area.isEmpty()) {
    margin_ = widest + 1;
    own_ = (area.width() + 63) / 64;
    columns_ = margin_ + own_ + margin_;
    const std::size_t count = std::size_t(area.height() + kBandRows - 1) / kBandRows;
    if (bands_.size() < count) bands_.resize(count);
    const std::size_t per_band = std::size_t(columns_) * kBandRows;
    covered_.assign(per_band * count, ~uint64_t{0});
    for (std::size_t b = 0; b < count; ++b) {
      Band& band = bands_[b];
      band.top = area.top() + int(b) * kBandRows;
      band.rows = std::min(kBandRows, area.bottom() + 1 - band.top);
      band.walked = band.used = 0;
      band.covered = false;
      band.visible.clear();
      // The band's own pixels are free; those right of it stay covered.
      for (int c = 0; c < own_; ++c)
        std::fill_n(covered_.begin() + std::ptrdiff_t(b * per_band + std::size_t(margin_ + c) * kBandRows), band.rows,
                    c < area.width() / 64 ? 0 : ~uint64_t{0} << (area.width() % 64));
    }
    std::size_t open = count;
    for (std::size_t n = pending_.size(); n-- > 0 && open > 0;) {
      const StampMask& s = *pending_[n].stamp;
      const QPoint at = pending_[n].at;
      const int x = at.x() - area.left();
      const int y0 = std::max(at.y(), area.top()), y1 = std::min(at.y() + s.height, area.bottom() + 1);
      if (x >= area.width() || x + s.width <= 0 || y0 >= y1) continue;
      for (std::size_t b = std::size_t(y0 - area.top()) / kBandRows; b <= std::size_t(y1 - 1 - area.top()) / kBandRows;
           ++b) {
        Band& band = bands_[b];
        if (band.covered) continue;
        find_visible(band, b, s, at, x);
        if (++band.walked % kCoverCheck == 0 && covered_whole(b)) {
          band.covered = true;
          --open;
        }
      }
    }
    for (std::size_t b = 0; b < count; ++b) blend(image, bands_[b]);
  }
  pending_.clear();
}

}  // namespace sv

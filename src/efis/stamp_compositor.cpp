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

// A store holding each entry n times over lays one run of stamps n times in a
// row. Every copy but the last lies under all of the run, so each of those
// shows the same pixels, those no stamp of the run covers: laid_ keeps one
// of them, standing for the n - 1, then the last copy, walked as any stamps.
// Runs are looked for from the end back; a stamp that ends none, or a run too
// short to be worth it, is laid as it is. The search stops after a few
// comparisons a stamp and lays the rest. False when nothing is folded: the
// stamps are laid from pending_ as they are.
bool StampCompositor::fold_repeats() {
  runs_.clear();
  const Placed* p = pending_.data();
  std::size_t budget = 2 * pending_.size();
  const auto same = [p, &budget](std::size_t i, std::size_t j) {
    --budget;
    return p[i].stamp == p[j].stamp && p[i].at == p[j].at;
  };
  bool folded = false;
  std::size_t end = pending_.size();
  while (end > 0) {
    std::size_t length = 0, start = end;
    // The run's length: back to the last stamp's place before, within half of what is left.
    for (std::size_t k = end - 1; budget > 0 && k-- > end - 1 - end / 2;)
      if (same(k, end - 1)) {
        length = end - 1 - k;
        start = end - length;
        break;
      }
    while (length > 0 && budget > 0 && start > 0 && same(start - 1, start - 1 + length)) --start;
    const std::size_t copies = length > 0 ? (end - start) / length : 0;
    std::size_t taken;  // stamps from the end this step lays
    if (copies >= 3 && copies * length >= kFoldAtLeast) {
      taken = copies * length;
      runs_.push_back({end - taken, length, static_cast<int>(copies)});
      folded = true;
    } else {
      taken = budget == 0 ? end : copies >= 3 ? copies * length : 1;
      if (!runs_.empty() && runs_.back().copies == 1) {
        runs_.back().start -= taken;
        runs_.back().length += taken;
      } else {
        runs_.push_back({end - taken, taken, 1});
      }
    }
    end -= taken;
  }
  if (!folded) return false;
  laid_.clear();
  repeats_.clear();
  for (auto r = runs_.rbegin(); r != runs_.rend(); ++r) {
    const auto first = pending_.begin() + std::ptrdiff_t(r->start);
    if (r->copies > 1) {
      const int run = static_cast<int>(repeats_.size());
      repeats_.push_back(r->copies - 1);
      for (auto i = first; i != first + std::ptrdiff_t(r->length); ++i) laid_.push_back({i->stamp, i->at, run});
    }
    laid_.insert(laid_.end(), first, first + std::ptrdiff_t(r->length));
  }
  return true;
}

// Walks the band's stamps from the latest back, keeping of each the pixels no
// later stamp covers; pixels outside the band count as covered from the start.
// What covers the band is kept a column of 64 pixels at a time, each column's
// rows one after the other, as the stamps' masks are.
void StampCompositor::find_visible(const QRect& band, const Placed* from, const Placed* to) {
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
  repeated_.clear();
  int run = -1;
  for (const Placed* i = to; i-- != from;) {
    if (i->run != run) {
      if (run >= 0) repeated_.back().end = std::size_t(out - visible_.data());
      run = i->run;
      if (run >= 0) repeated_.push_back({std::size_t(out - visible_.data()), 0, repeats_[run]});
    }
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
      const int x = at.x() + 64 * k;
      for (int r = 0; r < count; ++r, src += s.width) {
        *out = {src, shown[r] & ~opaque[r], shown[r] & opaque[r], x, top + first + r};
        out += shown[r] != 0;
      }
    }
  }
  if (run >= 0) repeated_.back().end = std::size_t(out - visible_.data());
  visible_count_ = std::size_t(out - visible_.data());
}

// Blends the run's records `times` times over. A pixel only one record
// reaches takes its copies at once; the others go round by round. A pixel no
// blend of a round changed is where that round leaves it: it is left out of
// the rounds after. No opaque pixel shows here: the run's last copy covers
// them all.
void StampCompositor::blend_repeated(const Repeated& run) {
  if (run.begin == run.end) return;
  for (std::size_t n = run.begin; n < run.end; ++n) {
    const Visible& v = visible_[n];
    const std::size_t word = word_of(v);
    const int shift = (v.x + 64) % 64;
    more_.mark(word, shift, once_.read(word, shift) & v.bits);
    once_.mark(word, shift, v.bits);
  }
  // The same stamp pixel over the same pixel recurs wherever a label or
  // symbol does: its outcome is kept, for as many copies.
  const int times = run.times;
  for (std::size_t n = run.begin; n < run.end; ++n) {
    Visible& v = visible_[n];
    QRgb* const row = row_of(v);
    const uint64_t alone = v.bits & ~more_.read(word_of(v), (v.x + 64) % 64);
    for (uint64_t bit = alone; bit; bit &= bit - 1) {
      const int j = std::countr_zero(bit);
      const QRgb src = v.src[j], below = row[v.x + j];
      Outcome& known = known_[((src * 0x9e3779b1u) ^ (below * 0x85ebca77u)) >> (32 - kKnownBits)];
      if (known.src != src || known.below != below || known.times != times) {
        QRgb pixel = below;
        for (int copy = 0; copy < times; ++copy) {
          const QRgb next = over(src, pixel);
          if (next == pixel) break;
          pixel = next;
        }
        known = {src, below, pixel, times};
      }
      row[v.x + j] = known.after;
    }
    v.bits &= ~alone;
  }
  once_.clear();
  more_.clear();
  // Every pixel takes the first round; after it, those the round before changed.
  std::size_t low = run.begin;
  for (int round = 0; round < run.times && low < run.end; ++round) {
    std::size_t kept = run.end;
    for (std::size_t n = run.end; n-- > low;) {
      Visible v = visible_[n];
      const std::size_t word = word_of(v);
      const int shift = (v.x + 64) % 64;
      if (round > 0) v.bits &= changed_.read(word, shift);
      if (!v.bits) continue;
      QRgb* const row = row_of(v);
      uint64_t changed = 0;
      for (uint64_t bit = v.bits; bit; bit &= bit - 1) {
        const int j = std::countr_zero(bit);
        const QRgb before = row[v.x + j];
        row[v.x + j] = over(v.src[j], before);
        changed |= uint64_t{row[v.x + j] != before} << j;
      }
      changing_.mark(word, shift, changed);
      visible_[--kept] = v;
    }
    low = kept;
    changed_.clear();
    std::swap(changed_, changing_);
  }
  changed_.clear();
}

void StampCompositor::draw(QImage& image, const QRect& clip) {
  if (pending_.empty()) return;
  const std::vector<Placed>& laid = fold_repeats() ? laid_ : pending_;
  // Only the rows and columns the stamps reach need a record of what covers them.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  widest_ = tallest_ = 0;
  for (const Placed& s : laid) {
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
    line_ = image.bytesPerLine() / 4;
    map_words_ = std::size_t(image.width() + 63) / 64 + 2;
    for (BandMap* map : {&once_, &more_, &changed_, &changing_})
      if (map->bits.size() != map_words_ * kBandRows) map->bits.assign(map_words_ * kBandRows, 0);
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    // Band by band, so that what covers a band and the band's own pixels stay
    // in the processor's cache: each band's stamps in drawing order.
    const int bands = (area.height() + kBandRows - 1) / kBandRows;
    band_start_.assign(bands + 1, 0);
    const auto band_of = [&](int y) { return std::clamp((y - area.top()) / kBandRows, 0, bands - 1); };
    const auto reaches = [&](const Placed& s) {
      return s.at.y() < area.bottom() + 1 && s.at.y() + s.stamp->height > area.top();
    };
    for (const Placed& s : laid)
      if (reaches(s))
        for (int b = band_of(s.at.y()); b <= band_of(s.at.y() + s.stamp->height - 1); ++b) ++band_start_[b + 1];
    for (int b = 0; b < bands; ++b) band_start_[b + 1] += band_start_[b];
    in_band_.resize(band_start_[bands]);
    std::vector<uint32_t> next(band_start_.begin(), band_start_.end() - 1);
    for (const Placed& s : laid)
      if (reaches(s))
        for (int b = band_of(s.at.y()); b <= band_of(s.at.y() + s.stamp->height - 1); ++b) in_band_[next[b]++] = s;
    for (int b = 0; b < bands; ++b) {
      const QRect band(area.left(), area.top() + b * kBandRows, area.width(),
                       std::min(kBandRows, area.height() - b * kBandRows));
      band_pixels_ = pixels + band.top() * line_;
      find_visible(band, in_band_.data() + band_start_[b], in_band_.data() + band_start_[b + 1]);
      // The blends below reach the band's pixels in no order: its rows are
      // fetched into the cache at once, as a walk along them fetches them.
      for (int y = band.top(); y <= band.bottom(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        for (int x = band.left() * 4; x < (band.right() + 1) * 4; x += 64) __builtin_prefetch(row + x, 1);
      }
      // Latest first in the record: drawn from its end. Over an opaque pixel
      // gives the pixel itself: it is copied.
      std::size_t n = visible_count_;
      for (std::size_t g = repeated_.size();;) {
        for (const std::size_t stop = g ? repeated_[g - 1].end : 0; n > stop;) {
          const Visible& v = visible_[--n];
          QRgb* const row = row_of(v);
          for (uint64_t bit = v.bits; bit; bit &= bit - 1) {
            const int j = std::countr_zero(bit);
            row[v.x + j] = over(v.src[j], row[v.x + j]);
          }
          for (uint64_t bit = v.solid; bit; bit &= bit - 1) {
            const int j = std::countr_zero(bit);
            row[v.x + j] = v.src[j];
          }
        }
        if (g == 0) break;
        blend_repeated(repeated_[--g]);
        n = repeated_[g].begin;
      }
    }
  }
  pending_.clear();
  laid_.clear();
}

}  // namespace sv

#pragma once
// Lays many small pictures (stamps) over an image in order, with the same
// result, pixel for pixel, as the painter's source-over drawing of each in
// turn, but touching only the pixels the last picture still shows: a pixel a
// later stamp covers with an opaque one is never drawn. A full store puts
// tens of thousands of marks on a display, most of them under others. A
// store holding its entries many times over lays the same run of stamps again
// and again: such a run is walked once, and its pixels blended again only
// while they still change.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace sv {

// A stamp's premultiplied pixels with, per row, the pixels it draws and those
// it covers whole, one bit each: the rows of its first 64 columns, then of the
// next 64.
struct StampMask {
  QImage image;
  const QRgb* pixels = nullptr;  // the image's, row after row
  int width = 0, height = 0;
  int words = 0;                 // 64-bit words per row
  std::vector<uint64_t> ink;     // alpha above 0
  std::vector<uint64_t> opaque;  // alpha 255

  explicit StampMask(QImage premultiplied = {});
};

class StampCompositor {
 public:
  // The image `p` paints straight into when the compositor can stand in for
  // it: premultiplied ARGB, source over, full opacity, no transformation.
  static QImage* target_of(QPainter& p);

  // Stamps wait until draw(): the stamp must live until then.
  void add(const StampMask& stamp, QPoint top_left) { pending_.push_back({&stamp, top_left, -1}); }
  bool empty() const { return pending_.empty(); }
  // Lays the waiting stamps over `image` inside `clip` and forgets them.
  void draw(QImage& image, const QRect& clip);

 private:
  struct Placed {
    const StampMask* stamp;
    QPoint at;
    int run;  // the repeated run it stands in, an index into repeats_; -1: laid once
  };
  // Pixels of one row of a stamp still to be drawn: bit j for src[j] onto
  // pixel x + j of the band's row `row`; see-through ones in `bits`, opaque
  // ones in `solid`. Set bits always lie inside the image.
  struct Visible {
    const QRgb* src;
    uint64_t bits, solid;
    int x, row;
  };
  // Records of one band, [begin, end) in visible_, that a run repeated
  // `times` times laid: blended that many times, each pixel while it changes.
  struct Repeated {
    std::size_t begin, end;
    int times;
  };
  // Stamps of pending_ from `start` on: a run laid `copies` times in a row.
  struct Run {
    std::size_t start, length;
    int copies;  // 1: laid as they are
  };
  // A stamp pixel over a pixel below, and what `times` copies make of it.
  struct Outcome {
    QRgb src, below, after;
    int times;
  };
  // A bit for each pixel of the band, per row from x = -64 on. It is clear
  // between uses: it clears only the words from the first to the last it
  // set, not the whole band.
  struct BandMap {
    std::vector<uint64_t> bits;
    std::size_t low = SIZE_MAX, high = 0;  // the words marked since the last clear lie in [low, high]
    uint64_t read(std::size_t word, int shift) const {
      return shift ? (bits[word] >> shift) | (bits[word + 1] << (64 - shift)) : bits[word];
    }
    void mark(std::size_t word, int shift, uint64_t marks) {
      if (!marks) return;
      bits[word] |= marks << shift;
      if (shift) bits[word + 1] |= marks >> (64 - shift);
      low = std::min(low, word);
      high = std::max(high, word + 1);
    }
    void clear() {
      if (low <= high) std::fill(bits.begin() + std::ptrdiff_t(low), bits.begin() + std::ptrdiff_t(high) + 1, 0);
      low = SIZE_MAX;
      high = 0;
    }
  };
  static constexpr int kBandRows = 64;
  // Fewer stamps than this in all copies of a run are laid as they are: the
  // run's own bookkeeping would cost more than it saves.
  static constexpr std::size_t kFoldAtLeast = 64;
  bool fold_repeats();
  void find_visible(const QRect& band, const Placed* from, const Placed* to);
  void blend_repeated(const Repeated& run);
  QRgb* row_of(const Visible& v) const { return band_pixels_ + v.row * line_; }
  std::size_t word_of(const Visible& v) const { return std::size_t(v.row) * map_words_ + std::size_t(v.x + 64) / 64; }
  std::vector<Placed> pending_;
  std::vector<Placed> laid_;                    // pending_ with each repeated run kept twice: see fold_repeats
  std::vector<int> repeats_;                    // per repeated run, the times its first copy in laid_ stands for
  std::vector<Run> runs_;                       // latest first
  std::vector<Repeated> repeated_;              // of the band, in the order of visible_
  int widest_ = 0, tallest_ = 0;                // of the stamps waiting: words, rows
  std::vector<uint32_t> band_start_;            // where each band of rows starts in in_band_
  std::vector<Placed> in_band_;                 // the stamps reaching each band, a copy read in turn
  std::vector<uint64_t> covered_;               // per 64-pixel column of the band, its rows: pixels later stamps cover
  std::vector<uint64_t> shown_;                 // one stamp column's rows that show
  std::vector<Visible> visible_;                // latest stamp first
  std::size_t visible_count_ = 0;
  QRgb* band_pixels_ = nullptr;                 // the band's top row in the image
  qsizetype line_ = 0;                          // pixels from one row of the image to the next
  std::size_t map_words_ = 0;                   // per row of a BandMap
  BandMap once_, more_;                         // pixels a run's records reach once, more than once
  BandMap changed_, changing_;                  // pixels the last round of a repeated blend changed, this round
  static constexpr int kKnownBits = 10;
  std::array<Outcome, 1 << kKnownBits> known_{};  // a pixel alone in a repeated run: what its copies make of it
};

}  // namespace sv

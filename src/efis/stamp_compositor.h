#pragma once
// Lays many small pictures (stamps) over an image in order, with the same
// result, pixel for pixel, as the painter's source-over drawing of each in
// turn, but touching only the pixels the last picture still shows: a pixel a
// later stamp covers with an opaque one is never drawn. A full store puts
// tens of thousands of marks on a display, most of them under others.
#include <QImage>
#include <QPoint>
#include <QRect>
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
  void add(const StampMask& stamp, QPoint top_left) { pending_.push_back({&stamp, top_left}); }
  bool empty() const { return pending_.empty(); }
  // Lays the waiting stamps over `image` inside `clip` and forgets them.
  void draw(QImage& image, const QRect& clip);

 private:
  struct Placed {
    const StampMask* stamp;
    QPoint at;
  };
  // Pixels of one row of a stamp still to be drawn: bit j for src[j] onto dst[j].
  struct Visible {
    const QRgb* src;
    QRgb* dst;
    uint64_t bits;
  };
  static constexpr int kBandRows = 64;
  void find_visible(QImage& image, const QRect& band, const Placed* from, const Placed* to);
  std::vector<Placed> pending_;
  int widest_ = 0, tallest_ = 0;                // of the stamps waiting: words, rows
  std::vector<uint32_t> band_start_;            // where each band of rows starts in in_band_
  std::vector<Placed> in_band_;                 // the stamps reaching each band, a copy read in turn
  std::vector<uint64_t> covered_;               // per 64-pixel column of the band, its rows: pixels later stamps cover
  std::vector<uint64_t> shown_;                 // one stamp column's rows that show
  std::vector<Visible> visible_;                // latest stamp first
  std::size_t visible_count_ = 0;
};

}  // namespace sv

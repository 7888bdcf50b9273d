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
#include <optional>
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
  // The one value of all its opaque pixels, when they share one: a mark
  // drawn in one colour (a label, a circle) does.
  std::optional<QRgb> opaque_colour;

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
  // Rows of one 64-pixel column of a stamp that still show something: row r
  // (from the band's row `row`) shows its pixels src[j] at x + j for the bits
  // j of two words in the band's shown, from `bits` + 2r on: those blended,
  // then those copied (opaque). Set bits always lie inside the image.
  struct Visible {
    const QRgb* src;            // the column's pixels in its row on the band's row `row`
    std::size_t bits;           // where its rows start in the band's shown
    int x, row, rows;
    int line;                   // the stamp's pixels from one row to the next
    std::optional<QRgb> solid;  // the stamp's opaque pixels' one colour
  };
  // Rows of the image, kBandRows at most, whose stamps are found together:
  // what covers them and their pixels stay in the processor's cache.
  struct Band {
    int top = 0, rows = 0;
    std::size_t walked = 0;        // stamps reaching it, looked at from the latest back
    bool covered = false;          // every pixel under an opaque one: no earlier stamp shows
    std::vector<Visible> visible;  // latest stamp first
    std::vector<uint64_t> shown;   // its first `used` words hold the bits of `visible`
    std::size_t used = 0;
  };
  static constexpr int kBandRows = 64;
  // Stamps walked between two looks at whether a band is covered whole.
  static constexpr std::size_t kCoverCheck = 32;
  void find_visible(Band& band, std::size_t index, const StampMask& s, QPoint at, int x);
  bool covered_whole(std::size_t index) const;
  void blend(QImage& image, const Band& band) const;
  std::vector<Placed> pending_;
  std::vector<Band> bands_;
  // What later stamps cover, per band: its columns of 64 pixels (the band's
  // own with a margin either side), each column's kBandRows rows one after
  // the other, as the stamps' masks are.
  std::vector<uint64_t> covered_;
  int margin_ = 0, own_ = 0, columns_ = 0;  // columns of a band: either side, its own, in all
};

}  // namespace sv

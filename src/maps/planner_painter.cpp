#include "maps/planner_painter.h"

#include "efis/stamp_cache.h"
#include "maps/map_art.h"
#include "maps/planner_scene.h"
#include "maps/planner_state.h"
#include "platform/fonts/shipped_fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <vector>

namespace sv {

namespace {

constexpr int kLabelPx = 9;

QPen pixel_pen(QRgb colour) {
  QPen pen{QColor(colour)};
  pen.setWidth(0);  // cosmetic: one pixel at any scale
  return pen;
}

// The labels' glyphs, looked up once: a planner at zoom 3 shows thousands of
// labels, and laying each out as text costs far more than placing glyphs.
// Printable ASCII goes through the table; a label with any other character
// is drawn as text.
class LabelGlyphs {
 public:
  explicit LabelGlyphs(const QFont& font) : raw_(QRawFont::fromFont(font)) {
    if (!raw_.isValid()) return;
    for (char32_t c = kFirst; c < kEnd; ++c) {
      const QChar ch(c);
      quint32 index = 0;
      int count = 1;
      if (!raw_.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1) return;
      glyph_[c - kFirst] = index;
      advance_[c - kFirst] = raw_.advancesForGlyphIndexes(QList<quint32>{index}).value(0).x();
    }
    ok_ = true;
  }

  // Adds the label's glyphs with its baseline starting at `at`; false when it
  // has a character outside the table.
  bool add(const QString& text, QPointF at, std::vector<quint32>& glyphs, std::vector<QPointF>& places) const {
    if (!ok_) return false;
    for (QChar ch : text)
      if (ch.unicode() < kFirst || ch.unicode() >= kEnd) return false;
    for (QChar ch : text) {
      const int k = ch.unicode() - kFirst;
      glyphs.push_back(glyph_[k]);
      places.push_back(at);
      at.rx() += advance_[k];
    }
    return true;
  }

  const QRawFont& raw() const { return raw_; }

 private:
  static constexpr char32_t kFirst = 32, kEnd = 127;
  QRawFont raw_;
  std::array<quint32, kEnd - kFirst> glyph_{};
  std::array<double, kEnd - kFirst> advance_{};
  bool ok_ = false;
};

// The labels of one colour, drawn in one run after the shapes.
struct LabelRun {
  QRgb colour = 0;
  std::vector<quint32> glyphs;
  std::vector<QPointF> places;
};

void draw_runs(QPainter& p, const std::vector<LabelRun>& runs, const QRawFont& raw) {
  for (const LabelRun& run : runs) {
    QGlyphRun glyphs;
    glyphs.setRawFont(raw);
    glyphs.setGlyphIndexes(QList<quint32>(run.glyphs.begin(), run.glyphs.end()));
    glyphs.setPositions(QList<QPointF>(run.places.begin(), run.places.end()));
    p.setPen(pixel_pen(run.colour));
    p.drawGlyphRun(QPointF(0, 0), glyphs);
  }
}

}  // namespace

PlannerPaintCount paint_planner_scene(QPainter& p, const PlannerScene& scene, const QRectF& target) {
  PlannerPaintCount count;
  const double sx = target.width() / kPlannerUnits, sy = target.height() / kPlannerUnits;
  const auto at = [&](double x, double y) { return QPointF(target.left() + x * sx, target.top() + y * sy); };
  p.save();
  p.fillRect(target, Qt::black);
  p.setClipRect(target);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFont font = window_font(kLabelPx);
  p.setFont(font);
  const QFontMetricsF metrics(font);
  const double ascent = metrics.ascent();
  static const LabelGlyphs glyphs(font);
  std::vector<LabelRun> runs;
  const QRectF visible = target.adjusted(-2, -2, 2, 2);
  // Circles are stamped and labels go in glyph runs: the pen changes only
  // for lines and the rare label drawn as text.
  thread_local StampCache stamps;
  stamps.begin(p, target);
  QRgb pen_colour = 1;  // no shape has it: the first line or text sets the pen
  const auto use_pen = [&](QRgb colour) {
    stamps.flush();  // the circles waiting go below
    if (colour == pen_colour) return;
    p.setPen(pixel_pen(colour));
    pen_colour = colour;
  };
  const EfisScene& s = scene.shapes;
  for (const SceneShape& shape : s.shapes) {
    switch (shape.kind) {
      case SceneShape::Circle: {
        const double r = shape.x2 * sx;
        const QPointF c = at(shape.x1, shape.y1);
        if (!visible.adjusted(-r, -r, r, r).contains(c)) break;
        stamps.circle(c, r, shape.colour);
        ++count.circles;
        break;
      }
      case SceneShape::Line: {
        const QPointF a = at(shape.x1, shape.y1), b = at(shape.x2, shape.y2);
        if (!visible.intersects(QRectF(a, b).normalized().adjusted(-1, -1, 1, 1))) break;
        use_pen(shape.colour);
        p.drawLine(a, b);
        ++count.lines;
        break;
      }
      case SceneShape::Text: {
        const QPointF corner = at(shape.x1, shape.y1);
        const QString& text = s.text_of(shape);
        // A label reaches at most its own width right of its corner and one line down.
        if (corner.x() > visible.right() || corner.y() > visible.bottom() ||
            corner.y() + metrics.height() < visible.top() ||
            corner.x() + text.size() * metrics.maxWidth() < visible.left())
          break;
        const QPointF baseline(corner.x(), corner.y() + ascent);
        auto run = std::find_if(runs.begin(), runs.end(), [&](const LabelRun& r) { return r.colour == shape.colour; });
        if (run == runs.end()) run = runs.insert(runs.end(), LabelRun{shape.colour, {}, {}});
        if (!glyphs.add(text, baseline, run->glyphs, run->places)) {
          use_pen(shape.colour);
          p.drawText(baseline, text);
        }
        ++count.labels;
        break;
      }
      default: break;  // the planner draws no rectangles
    }
  }
  stamps.flush();
  draw_runs(p, runs, glyphs.raw());
  p.drawImage(at(scene.plane_left, scene.plane_top), plane_picture_art(scene.plane));
  p.restore();
  return count;
}

}  // namespace sv

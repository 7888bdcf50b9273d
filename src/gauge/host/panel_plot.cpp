// Drawing the element chain onto the panel's canvas (the host's plot service).
#include "gauge/host/panel_host.h"
#include "shared/text_file.h"

#include <QFontMetricsF>
#include <QPainter>

namespace sv {

namespace {

// Element colours are 0x00BBGGRR, so the low byte is red: 0x0000FF00 gives green and 0x000000FF
// gives red.
QColor colour_of(uint32_t bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

// The font is taken by value, so the letter spacing set for one element never reaches the host's
// font_ or later elements. The text stops at the first NUL within capacity, is then cut to
// max_length (a negative length gives no text) and is decoded as Windows-1252.
void draw_text(QPainter& p, const LoadedElement& le, QFont font) {
  const auto* t = reinterpret_cast<const SvTextElement*>(le.element);
  const QRect box(QPoint(t->base.position.x, t->base.position.y), QSize(t->box.width, t->box.height));
  if (!(t->base.flags & SV_IMAGE_TRANSPARENT)) p.fillRect(box, colour_of(t->background));
  if (!t->buffer || t->capacity <= 0) return;
  const QByteArray bytes(t->buffer, static_cast<qsizetype>(qstrnlen(t->buffer, static_cast<size_t>(t->capacity))));
  const QString text = text::decode_1252(bytes.left(std::max<int>(t->max_length, 0)));
  // Every character takes the same width, whatever the font's own advance.
  if (t->char_width > 0)
    font.setLetterSpacing(QFont::AbsoluteSpacing, t->char_width - QFontMetricsF(font).horizontalAdvance(u'M'));
  // save and restore keep this element's clip, font and pen from carrying over to the elements
  // drawn after it.
  p.save();
  p.setClipRect(box);
  p.setFont(font);
  p.setPen(colour_of(t->colour));
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  p.restore();
}

// Only a moving element with the clipped flag and a non-null area is clipped. Its clip box starts
// at the element's own position and has the area's size, while the image itself is drawn at
// place(), which can lie elsewhere.
void draw_picture(QPainter& p, const LoadedElement& le) {
  const QImage* image = le.current_image();
  if (!image) return;
  const QPoint at = le.place();
  const bool clipped = (le.element->flags & SV_IMAGE_CLIPPED) && le.element->kind == SV_ELEMENT_MOVING && !le.area.isNull();
  p.save();
  if (clipped) p.setClipRect(QRect(QPoint(le.element->position.x, le.element->position.y), le.area.size()));
  p.drawImage(at, *image);
  p.restore();
}

}  // namespace

// The canvas is made again only when the face size changes and is cleared to black each frame.
// Elements are painted in chain order, so a later element covers an earlier one, and hidden
// elements are skipped.
void PanelHost::plot_chain() {
  if (!options_.paint) return;
  if (canvas_.size() != face_) canvas_ = QImage(face_, QImage::Format_ARGB32_Premultiplied);
  canvas_.fill(Qt::black);
  QPainter p(&canvas_);
  for (const auto& le : chain_) {
    if (le->hidden()) continue;
    if (le->element->kind == SV_ELEMENT_TEXT) draw_text(p, *le, font_);
    else draw_picture(p, *le);
  }
}

}  // namespace sv

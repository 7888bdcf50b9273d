/*
 * Turns a hosted gauge's element chain into text, one line per element in the host's chain order,
 * reading only what the host's last frame left in the records. rgb_text formats a text element's
 * colour for that line.
 */
#include "gauge/host/frame_dump.h"

#include "gauge/host/panel_host.h"
#include "shared/num.h"
#include "shared/text_file.h"

namespace sv {

namespace {

QString kind_name(int kind) {
  switch (kind) {
    case SV_ELEMENT_PICTURE: return QStringLiteral("picture");
    case SV_ELEMENT_TEXT: return QStringLiteral("text");
    case SV_ELEMENT_SLIDER: return QStringLiteral("slider");
    case SV_ELEMENT_ICON: return QStringLiteral("icon");
    case SV_ELEMENT_MOVING: return QStringLiteral("moving");
    default: return QStringLiteral("kind%1").arg(kind);
  }
}

}  // namespace

QString rgb_text(uint32_t c) {
  // Byte 0 is red, so 0x00336699 gives "#996633"; each part is padded to two hex digits.
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QStringList dump_elements(const PanelHost& host) {
  QStringList lines;
  for (const auto& le : host.elements()) {
    const SvElement* e = le->element;
    // %1 takes the number, then one multi-argument arg fills %2 to %4, e.g. "3 icon shown 2".
    QString line = QStringLiteral("%1 %2 %3 %4")
                       .arg(le->number)
                       .arg(kind_name(e->kind), le->hidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                            QString::number(e->value, 'g', 10));
    if (e->kind == SV_ELEMENT_TEXT) {
      const auto* t = reinterpret_cast<const SvTextElement*>(e);
      // qstrnlen stops at capacity, so a buffer the gauge left without an ending zero is still
      // read only within its bytes.
      const QByteArray bytes = t->buffer ? QByteArray(t->buffer, qstrnlen(t->buffer, t->capacity)) : QByteArray();
      line += QStringLiteral(" %1 \"%2\"").arg(rgb_text(t->colour), text::decode_1252(bytes));
    } else if (le->current_image()) {
      const QPoint at = le->place();
      line += QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y());
    }
    lines.append(line);
  }
  return lines;
}

}  // namespace sv

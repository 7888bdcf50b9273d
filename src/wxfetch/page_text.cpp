/*
 * Decodes a fetched body, lays it into a text document as HTML or plain text chosen from the
 * content type, and reads the document's links back out. Decoding tries a charset the type names,
 * then one an HTML page declares, then strict UTF-8, and falls back to Windows-1252.
 */
#include "wxfetch/page_text.h"

#include "shared/text_file.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>

namespace sv {

namespace {

QString charset_of(const QString& content_type) {
  static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  // Without a charset parameter this gives an empty string, which sends decoding on to the HTML
  // and byte tests.
  return charset.match(content_type).captured(1);
}

std::optional<QString> decode_as(const QByteArray& body, QStringDecoder decoder) {
  if (!decoder.isValid()) return std::nullopt;
  QString text = decoder.decode(body);
  // Any invalid byte rejects the whole decoding, so the caller moves on to its next choice.
  if (decoder.hasError()) return std::nullopt;
  return text;
}

QString decode_page(const QByteArray& body, const QString& content_type, bool html) {
  const QString named = charset_of(content_type);
  if (!named.isEmpty()) {
    if (auto text = decode_as(body, QStringDecoder(named.toLatin1().constData()))) return *text;
  } else if (html) {
    QStringDecoder declared = QStringDecoder::decoderForHtml(body);
    // Without a declaration the decoder guesses UTF-8; the byte test below decides instead.
    if (declared.isValid() && declared.name() != QLatin1String("UTF-8"))
      if (auto text = decode_as(body, std::move(declared))) return *text;
  }
  // Also reached when a named charset is unknown or fails on the bytes.
  if (auto text = decode_as(body, QStringDecoder(QStringDecoder::Utf8))) return *text;
  return text::decode_1252(body);
}

}  // namespace

QVariant PageDocument::loadResource(int, const QUrl&) { return {}; }

void fill_page(QTextDocument& document, const QByteArray& body, const QString& content_type) {
  const QString type = content_type.section(u';', 0, 0).trimmed().toLower();
  bool html = type.contains(QLatin1String("html"));
  // Only the first 512 bytes are sniffed, decoded as Windows-1252 so that any bytes read as text.
  if (type.isEmpty()) html = Qt::mightBeRichText(text::decode_1252(body.left(512)));
  const QString text = decode_page(body, content_type, html);
  if (html)
    document.setHtml(text);
  else
    document.setPlainText(text);
}

QList<QUrl> page_links(const QTextDocument& document, const QUrl& base) {
  QList<QUrl> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString previous;  // one link split over runs of formatting counts once
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QString href = format.isAnchor() ? format.anchorHref() : QString();
      // Relative hrefs are resolved against base. Adjacent fragments with the same href count as
      // one link, but the same link further on counts again.
      if (!href.isEmpty() && href != previous) links.append(base.resolved(QUrl(href)));
      previous = href;
    }
  }
  return links;
}

}  // namespace sv

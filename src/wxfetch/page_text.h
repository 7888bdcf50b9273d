#pragma once
// A fetched page as the browser pane shows it: HTML laid into a text
// document (no scripts, no images or other resources fetched or read), any
// other content as plain text. The page's own text and its links come from
// the same document the pane shows.
#include <QList>
#include <QTextDocument>
#include <QUrl>

namespace sv {

// A text document that loads no resources: a page can make it read neither
// the network nor a local file.
class PageDocument : public QTextDocument {
  Q_OBJECT
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// Lays `body` into `document`: as HTML when the content type names HTML (or,
// with no type, the text looks like HTML), else as plain text. The character
// set is the one the type names, else the one an HTML page declares, else
// UTF-8 where the bytes are valid UTF-8, else Windows-1252.
void fill_page(QTextDocument& document, const QByteArray& body, const QString& content_type);

// The links of the page in document order, resolved against `base`.
QList<QUrl> page_links(const QTextDocument& document, const QUrl& base);

}  // namespace sv

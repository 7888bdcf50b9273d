#pragma once
// The desktop's web browser, as the program asks it to show an address. Only
// an absolute http or https address ever reaches it: the text is checked
// first, so nothing typed can become an option, a command or a local file.
// The windows open the desktop's browser; tests record what would be opened.
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace sv {

// An absolute http or https address with a host, taken from text: blanks
// around it are dropped; blanks or control characters inside it, any other
// scheme and anything that does not parse strictly give nothing.
std::optional<QUrl> parse_web_url(const QString& text);

class UrlOpener {
 public:
  enum class Result { Opened, NoOpener, Refused };
  virtual ~UrlOpener() = default;
  // `url` is one that parse_web_url returned.
  virtual Result open(const QUrl& url) = 0;
};

// Records every address and answers with `result`.
class RecordingUrlOpener final : public UrlOpener {
 public:
  Result open(const QUrl& url) override {
    opened.append(url);
    return result;
  }
  Result result = Result::Opened;
  QList<QUrl> opened;
};

}  // namespace sv

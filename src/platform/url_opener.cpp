/*
 * Accepts typed text as a web address only when it is absolute, parses strictly, has a host, uses
 * http or https, and has no inner blanks or control characters.
 */
#include "platform/url_opener.h"

namespace sv {

std::optional<QUrl> parse_web_url(const QString& text) {
  const QString address = text.trimmed();
  if (address.isEmpty()) return std::nullopt;
  for (const QChar c : address)
    if (c.isSpace() || c.category() == QChar::Other_Control) return std::nullopt;
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return std::nullopt;
  if (url.scheme() != u"http" && url.scheme() != u"https") return std::nullopt;
  return url;
}

}  // namespace sv

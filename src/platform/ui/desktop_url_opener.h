#pragma once
// Opens an address in the desktop's own web browser.
#include "platform/url_opener.h"

namespace sv {

class DesktopUrlOpener final : public UrlOpener {
 public:
  Result open(const QUrl& url) override;
};

}  // namespace sv

#include "platform/ui/desktop_url_opener.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace sv {

namespace {

// Whether the desktop has a program that opens web addresses at all. On the
// free desktops every such request goes through xdg-open.
bool desktop_has_opener() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#else
  return true;
#endif
}

}  // namespace

UrlOpener::Result DesktopUrlOpener::open(const QUrl& url) {
  if (!desktop_has_opener()) return Result::NoOpener;
  return QDesktopServices::openUrl(url) ? Result::Opened : Result::Refused;
}

}  // namespace sv

/*
 * Sets the offscreen platform's screen layout from a test data file, and looks screens up among
 * those the application reports.
 */
#include "two_screens.h"

#include "test_context.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace sv::test {

void use_two_screens(bool large_first) {
  const QString layout = large_first ? QStringLiteral("mainwin/two-screens-large-first.json")
                                     : QStringLiteral("mainwin/two-screens.json");
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(fixture(layout)));
}

QScreen* screen_of_width(int width) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().width() == width) return screen;
  return nullptr;
}

bool whole_on_a_screen(const QRect& frame) {
  // A frame that straddles both screens fails even if it would fit in their union.
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(frame)) return true;
  return false;
}

}  // namespace sv::test

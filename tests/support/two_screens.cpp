#include "two_screens.h"

#include "test_context.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace sv::test {

void use_two_screens() {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(fixture("mainwin/two-screens.json")));
}

QScreen* screen_of_width(int width) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().width() == width) return screen;
  return nullptr;
}

bool whole_on_a_screen(const QRect& frame) {
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(frame)) return true;
  return false;
}

}  // namespace sv::test

/*
 * Registers the bundled faces from resources once, then builds window and fixed-pitch fonts by
 * exact family name at a given pixel size.
 */
#include "platform/fonts/shipped_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace sv {

namespace {

QFont named(const QString& family) {
  QFont font(family);
  font.setFamilies({family});  // no fallback to a face of the machine's
  return font;
}

}  // namespace

bool use_shipped_fonts() {
  // The static initializer runs only on the first call. The load is placed before "&& all", so
  // every file is still tried after one fails.
  static const bool loaded = [] {
    bool all = true;
    for (const char* file : {":/fonts/DejaVuSansCondensed.ttf", ":/fonts/DejaVuSansCondensed-Bold.ttf",
                             ":/fonts/DejaVuSansCondensed-Oblique.ttf", ":/fonts/DejaVuSansMono.ttf"})
      all = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && all;
    return all;
  }();
  // Runs on every call, so the application's default font is set again even when the faces were
  // loaded earlier.
  QGuiApplication::setFont(window_font(kDefaultWindowPx));
  return loaded;
}

QFont window_font(int pixels, bool bold) {
  QFont font = named(kWindowFamily);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont fixed_font(int pixels) {
  QFont font = named(kFixedFamily);
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace sv

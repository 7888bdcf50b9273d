#pragma once
// The windows' typeface: the classic sans serif of the original desktop where
// it is installed, else the closest narrow sans serif. "MS Sans Serif" 8.25
// points is 11 pixels high, 9.75 points 13, so text fits its twips boxes on
// any screen.
#include <QFont>
#include <QStringList>

namespace sv {

inline const QStringList kWindowFonts = {QStringLiteral("MS Sans Serif"),   QStringLiteral("Arial"),
                                         QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                         QStringLiteral("Helvetica"),       QStringLiteral("DejaVu Sans Condensed"),
                                         QStringLiteral("Sans Serif")};

inline QFont window_font(int pixels = 11, bool bold = false) {
  QFont f;
  f.setFamilies(kWindowFonts);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace sv

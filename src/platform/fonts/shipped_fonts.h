#pragma once
// The typefaces the program carries: a narrow sans serif for every window,
// label and painted text, and a fixed-pitch face for columns and the
// printout. They are asked for by name, so a machine's own fonts never change
// how a window looks; "MS Sans Serif" 8.25 points is 11 pixels high, 9.75
// points 13, so texts keep fitting their twips boxes.
#include <QFont>
#include <QString>

namespace sv {

inline const QString kWindowFamily = QStringLiteral("DejaVu Sans Condensed");
inline const QString kFixedFamily = QStringLiteral("DejaVu Sans Mono");

// The pixel size of a window's text where the window sets none.
inline constexpr int kDefaultWindowPx = 12;

// Registers the shipped typefaces with the application (once) and makes the
// window face its default font. Call right after the QGuiApplication is made;
// false when a face could not be loaded.
bool use_shipped_fonts();

QFont window_font(int pixels = 11, bool bold = false);
QFont fixed_font(int pixels);

}  // namespace sv

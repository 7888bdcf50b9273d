#pragma once
// Symbols that the EFIS displays and the moving map draw alike: the cloud
// symbol of a weather station, a VOR's label and the colour legends of the
// cloud and precipitation overlays.
#include <QRgb>
#include <QString>
#include <QStringView>

namespace sv {

struct DisplayState;
struct EfisScene;

// The cloud symbol's 34 outlines around its corner point (bx, by).
void draw_cloud(EfisScene& scene, double bx, double by, QRgb colour);
// A VOR's label: the three characters after the first "(", or the whole name.
QStringView vor_label(const QString& name);
// The legends of the lit cloud ("C") or precipitation ("P") overlay: filled
// 2 x 2 squares from x 75 (clouds) or 91 (precipitation), tops at `row`.
void draw_legends(const DisplayState& display, double row, EfisScene& scene);

}  // namespace sv

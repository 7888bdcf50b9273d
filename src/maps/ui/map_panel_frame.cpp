/*
 * Lays out the light-grey pick panel under the moving map from window twips: captions, the pick
 * fields, the weather lines and the buttons, each added through PickFrame and placed by at(). The
 * field helper makes every field read-only except the frequency. The closing refresh fills the
 * controls from what MapPanel holds.
 */
#include "maps/ui/map_panel_frame.h"

#include "maps/map_painter.h"
#include "maps/map_panel.h"
#include "platform/fonts/shipped_fonts.h"
#include "shared/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {
constexpr int kFieldPx = 9;
constexpr int kCaptionPx = 8;
constexpr int kButtonPx = 8;
constexpr int kRowTwips = 240;
constexpr int kButtonTwips = 255;
}  // namespace

// Twips are given relative to the window, so kTopTwips is taken off: the Name caption at 3120
// lands at the frame's top, 0. Intersecting with rect() cuts any control that reaches past the
// frame's edges.
QRect MapPanelFrame::at(int left, int top, int width, int height) const {
  return px_rect(left, top - kTopTwips, width, height).intersected(rect());
}

MapPanelFrame::MapPanelFrame(MapPanel& panel, QWidget* parent) : PickFrame(panel, &panel, parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::Base, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setFont(window_font(kFieldPx));
  // As wide as the map: the twips run past the window, so the controls at the
  // right end at its edge.
  resize(std::min(px(kWidthTwips), kMapWidthPx), px(kHeightTwips));

  const auto caption_at = [this](const char* text, int left, int top, int width) {
    add_caption(text, at(left, top, width, kRowTwips - 15))->setFont(window_font(kCaptionPx));
  };
  // Fields and weather lines are at least kRowTwips - 15 = 225 twips tall, so the 120, 195 and 255
  // heights below come out as 225, 225 and 255.
  const auto field_at = [this](Field f, const char* name, int left, int top, int width, int height) {
    add_field(f, name, at(left, top, width, std::max(height, kRowTwips - 15)))->setReadOnly(f != kFrequency);
  };
  const auto line_at = [this](int i, const char* name, int left, int top, int width, int height) {
    add_weather_line(i, name, at(left, top, width, std::max(height, kRowTwips - 15)))->setReadOnly(true);
  };
  const auto button_at = [this](int slot, const char* name, const char* text, int left, int top, int width) {
    add_button(slot, name, text, at(left, top, width, kButtonTwips))->setFont(window_font(kButtonPx));
  };
  caption_at("Name:", 15, 3120, 465);
  field_at(kName, "Text7", 480, 3120, 1650, 255);
  caption_at("Type:", 2160, 3120, 375);
  field_at(kType, "Text6", 2535, 3105, 840, 255);
  caption_at("Heading:", 15, 3360, 585);
  field_at(kHeading, "Text5", 600, 3375, 375, 195);
  caption_at("Frequency:", 15, 3600, 705);
  field_at(kFrequency, "Text3", 720, 3600, 405, 195);
  caption_at("Distance:", 15, 3840, 615);
  field_at(kDistance, "Text4", 630, 3855, 495, 120);

  button_at(MapPanel::kSend, "Command15", "Send To GPS Lock", 1950, 3375, 1230);
  button_at(MapPanel::kN1, "Command16", "N1", 1800, 3720, 375);
  button_at(MapPanel::kADF, "Command18", "ADF", 2280, 3720, 495);
  button_at(MapPanel::kN2, "Command17", "N2", 2880, 3720, 375);
  // The four weather lines share their places with the heading row's right side and the button
  // rows.
  line_at(0, "Text9", 990, 3375, 1050, 195);
  line_at(1, "Text10", 2070, 3375, 1125, 195);
  line_at(2, "Text11", 1170, 3615, 1950, 195);
  line_at(3, "Text12", 1170, 3855, 1995, 120);

  // Fills the controls at once, so the new frame shows the current pick before any press.
  refresh();
}

}  // namespace sv

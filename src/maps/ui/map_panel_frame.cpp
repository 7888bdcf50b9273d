#include "maps/ui/map_panel_frame.h"

#include "maps/map_painter.h"
#include "maps/map_panel.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/field_text.h"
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

QFont small_font(int pixels) { return window_font(pixels); }
}  // namespace

MapPanelFrame::MapPanelFrame(MapPanel& panel, QWidget* parent) : QFrame(parent), panel_(panel) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::Base, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setFont(small_font(kFieldPx));
  // As wide as the map: the twips run past the window, so the controls at the
  // right end at its edge.
  resize(std::min(px(kWidthTwips), kMapWidthPx), px(kHeightTwips));

  caption("Name:", 15, 3120, 465);
  name_ = field("Text7", 480, 3120, 1650, 255);
  caption("Type:", 2160, 3120, 375);
  type_ = field("Text6", 2535, 3105, 840, 255);
  caption("Heading:", 15, 3360, 585);
  heading_ = field("Text5", 600, 3375, 375, 195);
  caption("Frequency:", 15, 3600, 705);
  frequency_ = field("Text3", 720, 3600, 405, 195);
  caption("Distance:", 15, 3840, 615);
  distance_ = field("Text4", 630, 3855, 495, 120);
  frequency_->setReadOnly(false);

  buttons_[MapPanel::kSend] = button("Command15", "Send To GPS Lock", 1950, 3375, 1230);
  buttons_[MapPanel::kN1] = button("Command16", "N1", 1800, 3720, 375);
  buttons_[MapPanel::kADF] = button("Command18", "ADF", 2280, 3720, 495);
  buttons_[MapPanel::kN2] = button("Command17", "N2", 2880, 3720, 375);
  weather_[0] = field("Text9", 990, 3375, 1050, 195);
  weather_[1] = field("Text10", 2070, 3375, 1125, 195);
  weather_[2] = field("Text11", 1170, 3615, 1950, 195);
  weather_[3] = field("Text12", 1170, 3855, 1995, 120);

  connect(buttons_[MapPanel::kSend], &QPushButton::clicked, this, [this] { panel_.Command15_Click(); });
  connect(buttons_[MapPanel::kN1], &QPushButton::clicked, this, [this] { panel_.tune(1); });
  connect(buttons_[MapPanel::kN2], &QPushButton::clicked, this, [this] { panel_.tune(2); });
  connect(buttons_[MapPanel::kADF], &QPushButton::clicked, this, [this] { panel_.tune(3); });
  // The radio buttons tune the frequency as the user left it.
  connect(frequency_, &QLineEdit::textEdited, this, [this](const QString& t) { panel_.Text3 = t; });
  refresh();
}

QLineEdit* MapPanelFrame::field(const char* name, int left, int top, int width, int height) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setFrame(false);
  e->setReadOnly(true);
  e->setTextMargins(0, 0, 0, 0);
  e->setGeometry(px_rect(left, top - kTopTwips, width, std::max(height, kRowTwips - 15)).intersected(rect()));
  return e;
}

QLabel* MapPanelFrame::caption(const char* text, int left, int top, int width) {
  auto* l = new QLabel(QLatin1String(text), this);
  l->setFont(small_font(kCaptionPx));
  l->setGeometry(px_rect(left, top - kTopTwips, width, kRowTwips - 15).intersected(rect()));
  return l;
}

QPushButton* MapPanelFrame::button(const char* name, const char* text, int left, int top, int width) {
  auto* b = new QPushButton(QLatin1String(text), this);
  b->setObjectName(QLatin1String(name));
  b->setFont(small_font(kButtonPx));
  b->setGeometry(px_rect(left, top - kTopTwips, width, 255).intersected(rect()));
  return b;
}

void MapPanelFrame::refresh() {
  show_from_start(name_, panel_.Text7);
  show_from_start(type_, panel_.Text6);
  show_from_start(heading_, panel_.Text5);
  show_from_start(frequency_, panel_.Text3);
  show_from_start(distance_, panel_.Text4);
  for (int i = 0; i < 4; ++i) {
    show_from_start(weather_[i], panel_.weather[i]);
    weather_[i]->setVisible(panel_.weather_shown[i]);
    buttons_[i]->setVisible(panel_.shown[i]);
  }
}

}  // namespace sv

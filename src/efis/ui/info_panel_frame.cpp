#include "efis/ui/info_panel_frame.h"

#include "efis/info_panel.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/field_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {
constexpr int kRow = 15;  // pixels from one row to the next
constexpr int kTop = 2;
int row_y(int row) { return kTop + row * kRow; }
}  // namespace

InfoPanelFrame::InfoPanelFrame(InfoPanel& panel, QWidget* parent) : QFrame(parent), panel_(panel) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setFont(window_font(9));

  caption("Label6", "Name:", 2, row_y(0), 30);
  name_ = field("Text7", 32, row_y(0), 78);
  caption("Label1", "Type:", 112, row_y(0), 26);
  type_ = field("Text6", 138, row_y(0), 86);
  caption("Label3", "Heading:", 2, row_y(1), 42);
  heading_ = field("Text5", 46, row_y(1), 50);
  caption("Label2", "Frequency:", 2, row_y(2), 50);
  frequency_ = field("Text3", 52, row_y(2), 46);
  QPalette blue = frequency_->palette();
  blue.setColor(QPalette::Text, QColor(0, 0, 128));
  frequency_->setPalette(blue);
  caption("Label4", "Distance:", 2, row_y(3), 44);
  distance_ = field("Text4", 46, row_y(3), 50);

  buttons_[InfoPanel::kSend] = button("Command15", "Send To GPS Lock", 112, row_y(1), 110);
  buttons_[InfoPanel::kN1] = button("Command16", "N1", 112, row_y(2), 32);
  buttons_[InfoPanel::kADF] = button("Command18", "ADF", 148, row_y(2), 36);
  buttons_[InfoPanel::kN2] = button("Command17", "N2", 188, row_y(2), 32);
  weather_[0] = field("Text9", 100, row_y(1), 62);
  weather_[1] = field("Text10", 163, row_y(1), 62);
  weather_[2] = field("Text11", 100, row_y(2), 124);
  weather_[3] = field("Text12", 100, row_y(3), 124);

  connect(buttons_[InfoPanel::kSend], &QPushButton::clicked, this, [this] { panel_.Command15_Click(); });
  connect(buttons_[InfoPanel::kN1], &QPushButton::clicked, this, [this] { panel_.tune(1); });
  connect(buttons_[InfoPanel::kN2], &QPushButton::clicked, this, [this] { panel_.tune(2); });
  connect(buttons_[InfoPanel::kADF], &QPushButton::clicked, this, [this] { panel_.tune(3); });
  // The radio buttons read the fields as the user left them.
  connect(frequency_, &QLineEdit::textEdited, this, [this](const QString& t) { panel_.Text3 = t; });
  connect(heading_, &QLineEdit::textEdited, this, [this](const QString& t) { panel_.Text5 = t; });
  refresh();
}

QLineEdit* InfoPanelFrame::field(const char* name, int x, int y, int w) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setFrame(false);
  e->setTextMargins(0, 0, 0, 0);
  e->setGeometry(x, y, w, kRow - 1);
  return e;
}

QLabel* InfoPanelFrame::caption(const char* name, const char* text, int x, int y, int w) {
  auto* l = new QLabel(QLatin1String(text), this);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(x, y, w, kRow - 1);
  return l;
}

QPushButton* InfoPanelFrame::button(const char* name, const char* text, int x, int y, int w) {
  auto* b = new QPushButton(QLatin1String(text), this);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(x, y, w, kRow - 1);
  return b;
}

void InfoPanelFrame::refresh() {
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

/*
 * Builds the EFIS information panel as a light grey PickFrame: five editable fields with their
 * captions, four buttons and four weather lines, laid out on a grid of 15-pixel rows. It also
 * copies the heading field's edits into InfoPanel::Text5. The one refresh call here runs last,
 * after every field, button and line it reads exists.
 */
#include "efis/ui/info_panel_frame.h"

#include "efis/info_panel.h"
#include "platform/fonts/shipped_fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {
// Row 2, for instance, starts at y = 2 + 2 * 15 = 32 and is 14 pixels tall, which leaves one pixel
// between rows.
constexpr int kRow = 15;  // pixels from one row to the next
constexpr int kTop = 2;
// A control's place: its left and width in pixels, its row.
QRect at(int x, int row, int w) { return QRect(x, kTop + row * kRow, w, kRow - 1); }
}  // namespace

InfoPanelFrame::InfoPanelFrame(InfoPanel& panel, QWidget* parent) : PickFrame(panel, &panel, parent), panel_(panel) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setFont(window_font(9));

  add_caption("Name:", at(2, 0, 30))->setObjectName(QStringLiteral("Label6"));
  add_field(kName, "Text7", at(32, 0, 78));
  add_caption("Type:", at(112, 0, 26))->setObjectName(QStringLiteral("Label1"));
  add_field(kType, "Text6", at(138, 0, 86));
  add_caption("Heading:", at(2, 1, 42))->setObjectName(QStringLiteral("Label3"));
  add_field(kHeading, "Text5", at(46, 1, 50));
  add_caption("Frequency:", at(2, 2, 50))->setObjectName(QStringLiteral("Label2"));
  QLineEdit* frequency = add_field(kFrequency, "Text3", at(52, 2, 46));
  QPalette blue = frequency->palette();
  blue.setColor(QPalette::Text, QColor(0, 0, 128));
  frequency->setPalette(blue);
  add_caption("Distance:", at(2, 3, 44))->setObjectName(QStringLiteral("Label4"));
  add_field(kDistance, "Text4", at(46, 3, 50));

  add_button(InfoPanel::kSend, "Command15", "Send To GPS Lock", at(112, 1, 110));
  add_button(InfoPanel::kN1, "Command16", "N1", at(112, 2, 32));
  add_button(InfoPanel::kADF, "Command18", "ADF", at(148, 2, 36));
  add_button(InfoPanel::kN2, "Command17", "N2", at(188, 2, 32));
  add_weather_line(0, "Text9", at(100, 1, 62));
  add_weather_line(1, "Text10", at(163, 1, 62));
  add_weather_line(2, "Text11", at(100, 2, 124));
  add_weather_line(3, "Text12", at(100, 3, 124));

  // The radio buttons also read the heading as the user left it.
  connect(field(kHeading), &QLineEdit::textEdited, this, [this](const QString& t) { panel_.Text5 = t; });
  // The base class refresh reads all four buttons and all four weather lines, so it can only run
  // once each has been added.
  refresh();
}

}  // namespace sv

/*
 * Builds a modal dialog of thirteen line edits in two group boxes and fills them from a
 * CustomWxForm when the dialog opens. Each save or delete button first copies every box into the
 * form, then runs the form's action. Exit only closes the window.
 */
#include "weather/ui/custom_wx.h"

#include "shared/twips.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

namespace {

// One edit box: its number (the index into `boxes_` and its object name), its caption and its
// length limit.
struct Row {
  int box;
  const char* caption;
  int max_length;  // 0: no limit
};

// The wind boxes are numbered 1 to 7.
const Row kWindRows[] = {
    {1, "Layer 1 Max. Wind Speed", 3}, {2, "Layer 2 Wind Speed", 3}, {3, "Layer 2 Wind Direction", 3},
    {4, "Layer 3 Wind Speed", 3},      {5, "Layer 3 Wind Direction", 3}, {6, "Layer 4 Wind Speed", 3},
    {7, "Layer 4 Wind Direction", 3},
};
// The temperature boxes are listed in screen order, each Degrees box before its Altitude box, so
// their numbers 8 to 13 are not in sequence; the two tables together cover 1 to 13 once each.
const Row kTempRows[] = {
    {8, "Layer 2 Degrees", 4}, {11, "Layer 2 Altitude", 0}, {9, "Layer 3 Degrees", 4},
    {12, "Layer 3 Altitude", 0}, {10, "Layer 4 Degrees", 4}, {13, "Layer 4 Altitude", 0},
};

}  // namespace

CustomWx::CustomWx(Context& ctx, QWidget* parent) : QDialog(parent), form_(ctx) {
  build();
  // This relies on build() having set every index from 1 to 13; index 0 of the 14-slot array is
  // never used.
  for (int n = 1; n <= 13; ++n) boxes_[n]->setText(form_.Text(n));
}

void CustomWx::build() {
  setWindowTitle(QStringLiteral("Customize Weather"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  resize(px(5700), px(5460));

  auto* grid = new QGridLayout(this);
  // A generic lambda, so it accepts either table whatever its length; each box is parented to the
  // dialog and stored under its number.
  const auto frame = [this](const QString& title, const auto& rows) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    for (const Row& r : rows) {
      auto* edit = new QLineEdit(box);
      edit->setObjectName(QStringLiteral("Text%1").arg(r.box));
      if (r.max_length > 0) edit->setMaxLength(r.max_length);
      boxes_[r.box] = edit;
      form->addRow(QLatin1String(r.caption), edit);
    }
    return box;
  };
  grid->addWidget(frame(QStringLiteral("Winds"), kWindRows), 0, 0);
  grid->addWidget(frame(QStringLiteral("Temperatures"), kTempRows), 0, 1);

  auto* note = new QLabel(QStringLiteral("The above settings will override any weather generated based on your METAR "
                                         "files. Entries with 0 will be ignored."),
                          this);
  note->setWordWrap(true);
  grid->addWidget(note, 1, 0);

  auto* buttons = new QVBoxLayout;
  const auto button = [this, buttons](const QString& caption, const QString& name, auto slot) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Without auto-default, a button does not become the dialog default, so pressing Enter in an
    // edit box does not fire a save or delete.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
  };
  // The object names Command1 to Command5 do not follow the order of the buttons on screen.
  button(QStringLiteral("Save Custom Winds"), QStringLiteral("Command3"), [this] { press(&CustomWxForm::save_winds); });
  button(QStringLiteral("Delete Custom Winds"), QStringLiteral("Command2"),
         [this] { press(&CustomWxForm::delete_winds); });
  button(QStringLiteral("Save Custom Temperatures"), QStringLiteral("Command1"),
         [this] { press(&CustomWxForm::save_temps); });
  button(QStringLiteral("Delete Custom Temperatures"), QStringLiteral("Command4"),
         [this] { press(&CustomWxForm::delete_temps); });
  // The stretch pushes Exit to the bottom, apart from the four data buttons.
  buttons->addStretch();
  button(QStringLiteral("Exit"), QStringLiteral("Command5"), [this] { close(); });
  grid->addLayout(buttons, 1, 1);
}

void CustomWx::press(void (CustomWxForm::*action)()) {
  // Every box is copied, not just those the action uses, so the form always works on what is on
  // screen at the moment of the press.
  for (int n = 1; n <= 13; ++n) form_.Text(n) = boxes_[n]->text();
  (form_.*action)();
}

}  // namespace sv

/*
 * Base frame for the pick panels. Subclasses call add_field, add_weather_line, add_caption and
 * add_button to make controls at their own positions, which stores the fields, lines and buttons
 * by slot. refresh then copies the PickedEntry's texts and shown flags into them. With a
 * PickPanel, frequency edits and button clicks go straight to it and the weather lines are filled.
 * With no panel, the weather lines are left untouched and the buttons do nothing.
 */
#include "efis/ui/pick_frame.h"

#include "efis/pick_panel.h"
#include "platform/ui/field_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

PickFrame::PickFrame(const PickedEntry& entry, PickPanel* panel, QWidget* parent)
    : QFrame(parent), entry_(entry), panel_(panel) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
}

QLineEdit* PickFrame::add_box(const char* name, const QRect& at) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QLatin1String(name));
  e->setFrame(false);
  e->setTextMargins(0, 0, 0, 0);
  e->setGeometry(at);
  return e;
}

QLineEdit* PickFrame::add_field(Field field, const char* name, const QRect& at) {
  // Adding a field twice replaces the stored box; the first one stays a child of the frame.
  QLineEdit* e = fields_[field] = add_box(name, at);
  // The radio buttons tune the frequency as the user left it.
  if (panel_ && field == kFrequency)
    connect(e, &QLineEdit::textEdited, this, [this](const QString& t) { panel_->Text3 = t; });
  return e;
}

QLineEdit* PickFrame::add_weather_line(int line, const char* name, const QRect& at) {
  return lines_[line] = add_box(name, at);
}

QLabel* PickFrame::add_caption(const char* text, const QRect& at) {
  auto* l = new QLabel(QLatin1String(text), this);
  l->setGeometry(at);
  return l;
}

QPushButton* PickFrame::add_button(int slot, const char* name, const char* text, const QRect& at) {
  auto* b = new QPushButton(QLatin1String(text), this);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(at);
  if (panel_) {
    connect(b, &QPushButton::clicked, this, [this, slot] {
      // Send goes to Command15_Click; any other slot is taken as a radio number and passed to
      // tune.
      if (slot == PickPanel::kSend) panel_->Command15_Click();
      else panel_->tune(slot);
    });
  }
  return buttons_[slot] = b;
}

void PickFrame::refresh() {
  // Listed in Field order, so texts[f] pairs with fields_[f].
  const std::array<const QString*, kFieldCount> texts{&entry_.Text7, &entry_.Text6, &entry_.Text5, &entry_.Text3,
                                                      &entry_.Text4};
  show_name(fields_[kName], *texts[kName]);
  // The name goes through show_name; the other four fields go through show_from_start.
  for (int f = kName + 1; f < kFieldCount; ++f) show_from_start(fields_[f], *texts[f]);
  // Every button slot from 0 to 3 must have been added, and with a panel every weather line too,
  // or these lookups meet a null pointer.
  for (int i = 0; i < 4; ++i) {
    buttons_[i]->setVisible(entry_.shown[i]);
    if (!panel_) continue;
    show_from_start(lines_[i], panel_->weather[i]);
    lines_[i]->setVisible(panel_->weather_shown[i]);
  }
}

}  // namespace sv

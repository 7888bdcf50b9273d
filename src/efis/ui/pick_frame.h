#pragma once
// The frame that shows a pick ("Frame1": the EFIS's and the map's information
// panels, the planner's frame): the five fields as borderless boxes under
// their control names, the four buttons, and the weather lines when the
// window has them. Each window places the controls in its own units and
// colours the frame; this shows what the pick holds.
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

class PickPanel;
class PickedEntry;

class PickFrame : public QFrame {
  Q_OBJECT
 public:
  // The fields in the order they are added.
  enum Field { kName, kType, kHeading, kFrequency, kDistance, kFieldCount };

  // Shows the fields, the weather lines and which buttons and lines show.
  virtual void refresh();

 protected:
  // `panel` is the panel whose weather lines show and which takes the
  // buttons (Send To GPS Lock, the radios) and the frequency as the user
  // edits it; null for a frame without them.
  PickFrame(const PickedEntry& entry, PickPanel* panel, QWidget* parent);

  QLineEdit* add_field(Field field, const char* name, const QRect& at);
  QLineEdit* add_weather_line(int line, const char* name, const QRect& at);
  QLabel* add_caption(const char* text, const QRect& at);
  // `slot` is the button's place in PickedEntry::shown (a radio's is its number).
  QPushButton* add_button(int slot, const char* name, const char* text, const QRect& at);

  QLineEdit* field(Field f) const { return fields_[f]; }
  QPushButton* button(int slot) const { return buttons_[slot]; }

 private:
  QLineEdit* add_box(const char* name, const QRect& at);

  const PickedEntry& entry_;
  PickPanel* panel_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QLineEdit*, 4> lines_{};
  std::array<QPushButton*, 4> buttons_{};
};

}  // namespace sv

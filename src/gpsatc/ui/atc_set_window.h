#pragma once
// "Setup Call Sign": the face of AtcSet. Opened modally; Begin Flight closes
// it once the GPS window is on its way.
#include "gpsatc/atc_set.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace sv {

class AtcSetWindow : public QDialog {
  Q_OBJECT
 public:
  AtcSetWindow(Context& ctx, SpeechEngine& speech, const LineSpeaker& voice, QWidget* parent = nullptr);

  AtcSet& logic() { return set_; }
  QLineEdit* call_sign_box() const { return text1_; }
  QCheckBox* voice_box() const { return check1_; }
  QCheckBox* voice2_box() const { return check2_; }
  QCheckBox* non_career_box() const { return check3_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* begin_button() const { return begin_; }

 private:
  void mirror();

  AtcSet set_;
  QLineEdit* text1_;
  QCheckBox* check1_;
  QCheckBox* check2_;
  QCheckBox* check3_;
  QPushButton* ok_;
  QPushButton* begin_;
};

}  // namespace sv

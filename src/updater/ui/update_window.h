#pragma once
// What the installer's three windows share: the caption, a fixed border
// without minimise or maximise buttons, centring, and the labels and buttons
// laid out in twips.
#include <QDialog>

class QLabel;
class QPushButton;

namespace sv {

class UpdateWindow : public QDialog {
 public:
  // The blank, in pixels, a button's caption keeps inside its edges at least.
  static constexpr int kCaptionMargin = 6;

  UpdateWindow(int width_twips, int height_twips);

 protected:
  QLabel* add_label(const QString& text, QRect twips, bool bold = false, bool border = false);
  QPushButton* add_button(const QString& caption, QRect twips, bool bold = false);
  // A button's caption, at a size that fits the button with a margin; on two
  // lines where one is too long and the button is tall enough for two.
  static void fit_caption(QPushButton* button, const QString& caption);
  // A one-line label's text, at a size that fits the label.
  static void fit_line(QLabel* label, const QString& text);
  void showEvent(QShowEvent* event) override;

 private:
  // A place in twips in pixels, cut to the window: the twips of a window count
  // its border, so a control running to the far edge ends at the client's.
  QRect inside(QRect twips) const;
};

}  // namespace sv

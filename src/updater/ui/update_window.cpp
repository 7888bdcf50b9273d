/*
 * Builds the fixed-size frame shared by the installer's windows and places labels and buttons from
 * twips, cut to the client area. A button caption that fits on one line at the normal size stays
 * on one line. Otherwise it is broken at the blank nearest its middle and then shrunk as far as
 * needed.
 */
#include "updater/ui/update_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_centre.h"
#include "shared/twips.h"
#include "updater/update_files.h"

#include <QLabel>
#include <QPushButton>

namespace sv {

namespace {

// The caption broken at the blank nearest its middle.
QString on_two_lines(const QString& caption) {
  const qsizetype middle = caption.size() / 2;
  // Example: "Install Update" has 14 characters, so its middle is 7, and its only blank is at 7,
  // giving "Install" over "Update". On equal distance the earlier blank wins because the test is
  // strict, and a caption with no blank comes back unchanged.
  qsizetype at = -1;
  for (qsizetype blank = caption.indexOf(u' '); blank >= 0; blank = caption.indexOf(u' ', blank + 1))
    if (at < 0 || qAbs(blank - middle) < qAbs(at - middle)) at = blank;
  return at < 0 ? caption : caption.left(at) + u'\n' + caption.mid(at + 1);
}

}  // namespace

UpdateWindow::UpdateWindow(int width_twips, int height_twips) {
  setWindowTitle(kUpdateTitle);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(px(width_twips), px(height_twips));
  setFont(window_font());
}

QLabel* UpdateWindow::add_label(const QString& text, QRect twips, bool bold, bool border) {
  auto* label = new QLabel(text, this);
  label->setGeometry(inside(twips));
  label->setFont(window_font(11, bold));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (border) {
    label->setFrameShape(QFrame::Box);
    label->setMargin(2);
  }
  return label;
}

QPushButton* UpdateWindow::add_button(const QString& caption, QRect twips, bool bold) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(inside(twips));
  // The weight is kept on the button so that a later call to the static fit_caption sizes a new
  // caption with the same weight.
  button->setProperty("bold", bold);
  fit_caption(button, caption);
  return button;
}

void UpdateWindow::fit_caption(QPushButton* button, const QString& caption) {
  const QFont font = window_font(11, button->property("bold").toBool());
  const QSize room =
      (button->size() - QSize(2 * kCaptionMargin, 2 * kCaptionMargin)).boundedTo(caption_room(button));
  // A tall button takes a long caption on two lines at the size of the others' before it takes a smaller one.
  const QString shown = font_to_fit(font, caption, room) == font ? caption : on_two_lines(caption);
  button->setText(shown);
  button->setFont(font_to_fit(font, shown, room));
}

void UpdateWindow::fit_line(QLabel* label, const QString& text) {
  show_fitted(label, text, window_font(11, label->font().bold()));
}

QRect UpdateWindow::inside(QRect twips) const {
  return px_rect(twips.x(), twips.y(), twips.width(), twips.height()).intersected(rect());
}

void UpdateWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring follows the base show and happens on every showing.
  centre_on_screen(this);
}

}  // namespace sv

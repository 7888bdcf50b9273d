/*
 * Shows the "Pilot Log-in" dialog that starts a career. It holds an explanation, a name box and a
 * Start Career button that starts disabled. Any edit of the name enables the button. A click
 * passes the typed name to confirm_start_career, and the dialog accepts only when that returns
 * true; otherwise it stays open for another try.
 */
#include "gpsatc/ui/signin_window.h"

#include "gpsatc/signin.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/screen_centre.h"
#include "shared/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sv {

SigninWindow::SigninWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ctx_(ctx) {
  setWindowTitle(QStringLiteral("Pilot Log-in"));
  setFixedSize(px(4050), px(2865));
  auto* text = new QLabel(QStringLiteral("There is no pilot logged in for career mode.  Please enter your name to "
                                         "qualify for career assignments and ATC."),
                          this);
  text->setObjectName(QStringLiteral("Label1"));
  text->setFont(window_font());
  text->setWordWrap(true);
  text->setGeometry(px_rect(180, 150, 3690, 780));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("Text1"));
  name_->setFont(window_font(13, true));
  name_->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 192, 192); color: rgb(0, 0, 128); }"));
  name_->setGeometry(px_rect(180, 1080, 3690, 375));
  start_ = new QPushButton(QStringLiteral("Start Career"), this);
  start_->setObjectName(QStringLiteral("Command1"));
  start_->setFont(window_font());
  start_->setEnabled(false);
  start_->setGeometry(px_rect(1185, 1740, 1680, 450));
  // Every text change enables the button, and it stays enabled even if the box is emptied again.
  connect(name_, &QLineEdit::textChanged, start_, [this] { start_->setEnabled(true); });
  connect(start_, &QPushButton::clicked, this, &SigninWindow::Command1_Click);
  centre_on_screen(this);
}

void SigninWindow::showEvent(QShowEvent* event) {
  // The beep comes before the base handler shows the dialog.
  QApplication::beep();
  QDialog::showEvent(event);
}

void SigninWindow::Command1_Click() {
  // On false the dialog stays open with the name still in the box.
  if (confirm_start_career(ctx_, name_->text())) accept();
}

}  // namespace sv

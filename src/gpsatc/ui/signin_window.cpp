#include "gpsatc/ui/signin_window.h"

#include "gpsatc/career_file.h"
#include "platform/message_box.h"
#include "platform/ui/screen_centre.h"
#include "shared/context.h"
#include "shared/program_state.h"
#include "shared/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

SigninWindow::SigninWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ctx_(ctx) {
  setWindowTitle(QStringLiteral("Pilot Log-in"));
  setFixedSize(px(4050), px(2865));
  auto* text = new QLabel(QStringLiteral("There is no pilot logged in for career mode.  Please enter your name to "
                                         "qualify for career assignments and ATC."));
  text->setWordWrap(true);
  name_ = new QLineEdit;
  name_->setObjectName(QStringLiteral("Text1"));
  name_->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 192, 192); color: rgb(0, 0, 128); "
                                      "font-weight: bold; }"));
  start_ = new QPushButton(QStringLiteral("Start Career"));
  start_->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(name_);
  layout->addWidget(start_, 0, Qt::AlignHCenter);
  connect(name_, &QLineEdit::textChanged, start_, [this] { start_->setEnabled(true); });
  connect(start_, &QPushButton::clicked, this, &SigninWindow::Command1_Click);
  centre_on_screen(this);
}

void SigninWindow::showEvent(QShowEvent* event) {
  QApplication::beep();
  QDialog::showEvent(event);
}

void SigninWindow::Command1_Click() {
  const QString name = name_->text();
  const int answer = ctx_.box.show(QStringLiteral("Is ") + name +
                                       QStringLiteral(" the correct name? Once a career is started the name can't be "
                                                      "changed. After you enter your name you can select the ATC "
                                                      "Career option in Settings."),
                                   QStringLiteral("Proceed?"), Buttons::YesNo);
  ctx_.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return;
  if (!start_career(ctx_.folder, name)) {
    ctx_.box.show(QStringLiteral("The career file %1 could not be written. No career was started.")
                      .arg(QLatin1String(kCareerFile)),
                  QStringLiteral("Error!"), Buttons::Ok);
    return;
  }
  accept();
}

}  // namespace sv

/*
 * Builds the "Locate FS98" dialog: bold wrapped text over a Browse and a Cancel button, 420 wide
 * and centred on screen. Browse_Click asks for Sam.exe starting in the program folder and hands
 * the chosen path to locate_fsclouds. The dialog closes only through Cancel or a Browse whose save
 * succeeded, since Escape is swallowed.
 */
#include "mainwin/ui/findfsc_window.h"

#include "mainwin/fsclouds_locator.h"
#include "platform/file_dialog.h"
#include "platform/ui/control_row.h"
#include "platform/ui/screen_centre.h"
#include "shared/context.h"
#include "shared/program_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

FindfscWindow::FindfscWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      ctx_(ctx) {
  setWindowTitle(QStringLiteral("Locate FS98"));
  setAttribute(Qt::WA_DeleteOnClose);
  QFont bold = font();
  bold.setPointSizeF(9.75);
  bold.setBold(true);
  auto* text = new QLabel(QLatin1String(kLocateSamText));
  text->setFont(bold);
  text->setWordWrap(true);
  auto* browse = new QPushButton(QStringLiteral("Browse to Sam.exe in FS98"));
  browse->setObjectName(QStringLiteral("Browse"));
  browse->setFont(bold);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(control_row({browse, cancel}));
  // The width is fixed at 420 and the height is taken from the laid-out contents' preferred size.
  setFixedSize(420, sizeHint().height());
  centre_on_screen(this);
  connect(browse, &QPushButton::clicked, this, &FindfscWindow::Browse_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

void FindfscWindow::keyPressEvent(QKeyEvent* event) {
  // Accepting the key here stops QDialog from treating Escape as reject and closing.
  if (event->key() == Qt::Key_Escape) return event->accept();
  QDialog::keyPressEvent(event);
}

void FindfscWindow::Browse_Click() {
  const auto sam = ctx_.files.open_file(ctx_.folder.dir(), QStringLiteral("Sam.exe|Sam.exe"));
  // A cancelled file dialog leaves everything as it was and the window open.
  if (!sam) return;
  const bool saved = locate_fsclouds(ctx_, *sam);
  QApplication::beep();
  // A failed save leaves the window open; the folder is set in memory already.
  if (saved) close();
}

}  // namespace sv

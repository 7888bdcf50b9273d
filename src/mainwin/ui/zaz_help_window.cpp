/*
 * Builds the non-modal Quick Help window. It shows the help text from the program folder in a
 * browser that opens links externally, with Version and Close below it, and deletes itself when
 * closed.
 */
#include "mainwin/ui/zaz_help_window.h"

#include "mainwin/help_text.h"
#include "platform/message_box.h"
#include "platform/ui/control_row.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/whole_frame.h"
#include "shared/context.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sv {

ZazHelpWindow::ZazHelpWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::CustomizeWindowHint),
      ctx_(ctx) {
  setWindowTitle(QStringLiteral("Quick Help"));
  setAttribute(Qt::WA_DeleteOnClose);
  text_ = new QTextBrowser;
  text_->setOpenExternalLinks(true);
  text_->setHtml(help_html(ctx.folder));
  auto* version = new QPushButton(QStringLiteral("Version"));
  auto* close = new QPushButton(QStringLiteral("Close"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(control_row({version, close}, RowAlign::Right));
  // The size is set before centring, so the window is centred at its final size.
  resize(560, 460);
  centre_on_screen(this);
  connect(version, &QPushButton::clicked, this, &ZazHelpWindow::Version_Click);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  keep_frames_whole(this);
}

// Shows the version text in an OK-only message box titled with the program's title, through the
// context's message box.
void ZazHelpWindow::Version_Click() { ctx_.box.show(QLatin1String(kVersionText), QLatin1String(kAppTitle), Buttons::Ok); }

}  // namespace sv

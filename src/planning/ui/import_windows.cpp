/*
 * Builds the import windows: the chooser opens a file window for airports or for navigational
 * beacons, and that window takes a path from the file dialog and imports from it. The path lives
 * only in the read-only ImpFile box. Import stays disabled until that box first changes. After
 * that, each press opens the program folder's database, imports the file and reports either the
 * error or the counts. Every window here deletes itself when closed.
 */
#include "planning/ui/import_windows.h"

#include "platform/database.h"
#include "platform/file_dialog.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/message_box.h"
#include "platform/ui/control_row.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

ImportFileWindow::ImportFileWindow(Context& ctx, ImportKind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), kind_(kind) {
  setWindowTitle(kind == ImportKind::Navaids ? QStringLiteral("Import Navigational Beacons")
                                             : QStringLiteral("Import Airports"));
  // The chooser keeps no pointer to this window, so closing it frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  imp_file_ = new QLineEdit(this);
  imp_file_->setReadOnly(true);
  imp_file_->setMinimumWidth(360);
  layout->addWidget(imp_file_);
  auto* command1 = new QPushButton(QStringLiteral("Select File"), this);
  command2_ = new QPushButton(QStringLiteral("Import"), this);
  command2_->setEnabled(false);
  layout->addLayout(control_row({command1, command2_}));
  connect(command1, &QPushButton::clicked, this, &ImportFileWindow::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &ImportFileWindow::Command2_Click);
  // The box is read-only, so only Command1_Click's setText fires this, and once enabled Import
  // stays enabled.
  connect(imp_file_, &QLineEdit::textChanged, command2_, [this] { command2_->setEnabled(true); });
}

void ImportFileWindow::Command1_Click() {
  const QString filter = kind_ == ImportKind::Navaids ? QStringLiteral("Nav File (*.*)|*.*")
                                                      : QStringLiteral("Airport File (*.*)|*.*");
  // A cancelled dialog leaves the box, and so the path that Import will use, as it was.
  if (const auto path = ctx_.files.open_file(ctx_.folder.dir(), filter)) imp_file_->setText(*path);
}

void ImportFileWindow::Command2_Click() {
  Database db(ctx_.folder);
  // The address of the program state's waypoint store is handed to the import along with the
  // database.
  const ImportResult result = import_wps_file(db, imp_file_->text(), kind_, &ctx_.state.waypoints);
  if (!result.ok) {
    ctx_.box.show(result.error, QStringLiteral("Error!"), Buttons::Ok);
    return;
  }
  ctx_.box.show(import_message(kind_, result.counts), QLatin1String(kAppTitle), Buttons::Ok);
}

ImportChooser::ImportChooser(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Import"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* label1 = new QLabel(
      QStringLiteral("You can import Airports and Navigational Beacons from the Flight Shop data format. Make sure "
                     "you open up the correct data type (i.e. do not import airport data using the Nav button)."),
      this);
  label1->setFont(window_font(13, true));  // 9.75 points
  label1->setWordWrap(true);
  layout->addWidget(label1);
  auto* command1 = new QPushButton(QStringLiteral("Airports"), this);
  auto* command2 = new QPushButton(QStringLiteral("Navigational Beacons"), this);
  layout->addLayout(control_row({command1, command2}));
  connect(command1, &QPushButton::clicked, this, [this] { show_import(ImportKind::Airports); });
  connect(command2, &QPushButton::clicked, this, [this] { show_import(ImportKind::Navaids); });
}

// The import window gets the chooser's parent, not the chooser, so closing the chooser does not
// delete it; each press opens another window.
void ImportChooser::show_import(ImportKind kind) { (new ImportFileWindow(ctx_, kind, parentWidget()))->show(); }

}  // namespace sv

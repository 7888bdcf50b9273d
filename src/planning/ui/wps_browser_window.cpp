/*
 * Shows a WpsBrowser's rows one at a time in eight read-only boxes, with a record bar, Find and
 * Next, and Delete. Each action asks the browser to move, search or delete, and then show_row()
 * copies the browser's current row and caption into the boxes. The window keeps no row state of
 * its own. A load error that the browser met at construction is reported once, before the first
 * row shows.
 */
#include "planning/ui/wps_browser_window.h"

#include "platform/message_box.h"
#include "platform/ui/control_row.h"
#include "platform/ui/whole_frame.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_folder.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

namespace {

// Holds the label and the longest allowed text of each box, in the order show_row() fills them.
struct FieldBox {
  const char* label;
  int length;  // the longest text the box takes; 0 none
};
const FieldBox kFields[8] = {{"Name:", 80},      {"Group:", 15}, {"NS:(-1=North, 0=South)", 0}, {"Latitude:", 10},
                             {"WE:(-1=West,0=East)", 0}, {"Longitude:", 10}, {"Type: (V,A,N,W)", 1}, {"Frequency:", 0}};

}  // namespace

WpsBrowserWindow::WpsBrowserWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      browser_(ctx.folder) {
  setWindowTitle(QStringLiteral("Waypoints"));
  build();
  if (!browser_.error().isEmpty()) data_error(browser_.error());
  show_row();
  keep_frames_whole(this);
}

void WpsBrowserWindow::build() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < 8; ++i) {
    auto* label = new QLabel(QLatin1String(kFields[i].label), this);
    label->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
    fields_[i] = new QLineEdit(this);
    fields_[i]->setReadOnly(true);
    fields_[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
    // A length of 0 leaves Qt's default limit, which is the case for the NS, WE and Frequency
    // boxes.
    if (kFields[i].length > 0) fields_[i]->setMaxLength(kFields[i].length);
    grid->addWidget(label, i, 0);
    grid->addWidget(fields_[i], i, 1);
  }
  layout->addLayout(grid);

  auto* command1 = new QPushButton(QStringLiteral("Find"), this);
  command2_ = new QPushButton(QStringLiteral("Next"), this);
  // Next stays off until a first Find has set a pattern for find_next() to continue from.
  command2_->setEnabled(false);
  auto* hint = new QLabel(QStringLiteral("Click \"Find\" to enter search mode."), this);
  layout->addLayout(control_row({command1, command2_, hint}));
  connect(command1, &QPushButton::clicked, this, &WpsBrowserWindow::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &WpsBrowserWindow::Command2_Click);

  // The record bar: first, previous, the caption, next, last.
  auto* bar = new QHBoxLayout;
  // Each arrow passes its step to step_record(): -2 and 2 jump to the ends, and -1 and 1 move by
  // one row.
  const auto arrow = [this, bar](const char* text, int step) {
    auto* b = new QPushButton(QLatin1String(text), this);
    b->setFixedWidth(30);
    bar->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, step] { step_record(step); });
  };
  arrow("|<", -2);
  arrow("<", -1);
  caption_ = new QLabel(QStringLiteral(" "), this);
  caption_->setObjectName(QStringLiteral("datPrimaryRS"));
  caption_->setFrameShape(QFrame::Panel);
  bar->addWidget(caption_, 1);
  arrow(">", 1);
  arrow(">|", 2);
  layout->addLayout(bar);

  auto* del = new QPushButton(QStringLiteral("&Delete"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  del->setObjectName(QStringLiteral("cmdDelete"));
  close->setObjectName(QStringLiteral("cmdClose"));
  layout->addLayout(control_row({del, close}));
  connect(del, &QPushButton::clicked, this, &WpsBrowserWindow::cmdDelete_Click);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(420);
}

void WpsBrowserWindow::show_row() {
  const WpsRow* row = browser_.current();
  const QStringList values =
      row ? QStringList{row->Name,   row->Group, QString::number(row->NS),  row->Lat, QString::number(row->WE),
                        row->Lon,    row->Type,  row->Frequency ? num::str(*row->Frequency) : QString()}
          : QStringList(8, QString());
  for (int i = 0; i < 8; ++i) fields_[i]->setText(values[i]);
  // With no row the caption stays as it was.
  if (const auto caption = browser_.caption()) caption_->setText(*caption);
}

void WpsBrowserWindow::data_error(const QString& text) {
  ctx_.box.show(QStringLiteral("Data error event hit err:") + text, QLatin1String(kAppTitle), Buttons::Ok);
}

void WpsBrowserWindow::step_record(int step) {
  switch (step) {
    case -2: browser_.first(); break;
    case -1: browser_.previous(); break;
    case 1: browser_.next(); break;
    // Any step other than -2, -1 or 1 goes to the last row, so 2 and any stray value act alike.
    default: browser_.last(); break;
  }
  show_row();
}

void WpsBrowserWindow::Command1_Click() {
  command2_->setEnabled(true);
  // Cancel gives an empty text, which matches every name.
  find(QInputDialog::getText(this, QLatin1String(kAppTitle), QStringLiteral("Enter search:")));
}

void WpsBrowserWindow::find(const QString& text) {
  command2_->setEnabled(true);
  browser_.find(text);
  show_row();
}

void WpsBrowserWindow::Command2_Click() {
  // When no later name matches, find_next() leaves the current row as it was, so the row shown
  // does not change.
  browser_.find_next();
  show_row();
}

// The message follows the delete: it tells what happened.
void WpsBrowserWindow::cmdDelete_Click() {
  QString error;
  // A false result with an empty error means no row was current, and no message is shown. A row
  // already gone from the table comes back false with a text and is reported as a data error.
  if (browser_.delete_current(&error)) {
    ctx_.box.show(QStringLiteral("Waypoint Deleted."), QLatin1String(kAppTitle), Buttons::Ok);
  } else if (!error.isEmpty()) {
    data_error(error);
  }
  // After a delete the browser is on the row now in the same place, or on the new last row.
  show_row();
}

}  // namespace sv

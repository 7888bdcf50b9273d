/*
 * Builds the fixed-size "Add SIDS/STARS" dialog. Each of its two buttons hands its kind to the
 * insert callback given at construction, then accepts the dialog, so the dialog closes as soon as
 * the callback returns.
 */
#include "planning/ui/sid_star_window.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace sv {

SidStarWindow::SidStarWindow(std::function<void(SidStarKind)> insert, QWidget* parent)
    : QDialog(parent), insert_(std::move(insert)) {
  setWindowTitle(QStringLiteral("Add SIDS/STARS"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  command1_ = new QPushButton(QStringLiteral("Standard Instrument Departures (SIDS)"), this);
  command2_ = new QPushButton(QStringLiteral("Standard Terminal Arrival Routes (STARS)"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_->setObjectName(QStringLiteral("Command2"));
  layout->addWidget(command1_);
  layout->addWidget(command2_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(command1_, &QPushButton::clicked, this, [this] { run(SidStarKind::Sid); });
  connect(command2_, &QPushButton::clicked, this, [this] { run(SidStarKind::Star); });
}

// The callback runs first and accept() follows whatever it did, because the dialog has no failure
// path of its own.
void SidStarWindow::run(SidStarKind kind) {
  insert_(kind);
  accept();
}

}  // namespace sv

/*
 * Shows an InstallRun in Qt widgets. The run owns the controls' state; the window copies that
 * state to its labels and button whenever on_change fires, and closes when on_end fires. Both
 * buttons and the close box go straight to the run's handlers.
 */
#include "updater/ui/install_window.h"

#include "platform/ui/whole_frame.h"
#include "shared/twips.h"

#include <QLabel>
#include <QPushButton>

namespace sv {

namespace {
const QString kNotice = QStringLiteral(
    "We will now update your current version of Skyvane 98. This version requires certain speech engine files and "
    "these will be installed on your system. You may be prompted to reboot your system so make sure all other "
    "programs are closed. Installation of this update will take about 30 seconds. You will also be given the "
    "opportunity to read the new program documentation.");
}

InstallWindow::InstallWindow(InstallServices services, const QString& prog_dir)
    : UpdateWindow(6405, 3510), run_(std::move(services), prog_dir) {
  Label1 = add_label(kNotice, {330, 285, 5700, 1260}, false, true);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
  // The run starts with the notice as its Label1 so the first show_run keeps it visible;
  // Command1_Click clears it, which hides the label.
  run_.Label1 = kNotice;
  Label2 = add_label(run_.Label2, {2250, 750, 3495, 495}, true);
  Command1 = add_button(run_.Command1_caption, {4080, 2385, 1215, 795}, true);
  Command2 = add_button(QStringLiteral("Cancel"), {1170, 2685, 1215, 495});
  connect(Command1, &QPushButton::clicked, this, [this] { run_.Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { run_.Command2_Click(); });
  run_.on_change = [this] { show_run(); };
  // close() raises closeEvent, which calls Command2_Click, and end then returns at once because
  // ended_ is already set.
  run_.on_end = [this] { close(); };
  show_run();
  keep_frames_whole(this);
}

void InstallWindow::show_run() {
  Label1->setText(run_.Label1);
  Label1->setVisible(!run_.Label1.isEmpty());
  Label2->setText(run_.Label2);
  Label2->setVisible(run_.Label2_visible);
  // Only the x position follows the run, so the speech label can shift left while y stays put.
  Label2->move(px(run_.Label2_left), Label2->y());
  fit_caption(Command1, run_.Command1_caption);
  Command1->setEnabled(run_.Command1_enabled);
}

void InstallWindow::closeEvent(QCloseEvent* event) {
  run_.Command2_Click();  // the close box cancels like "Cancel"
  UpdateWindow::closeEvent(event);
}

}  // namespace sv

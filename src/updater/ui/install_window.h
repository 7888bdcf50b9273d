#pragma once
// The installer's third window: the notice, the progress text, "Install
// Update" (later "Exit Update") and "Cancel", bound to the installation's run.
#include "updater/install_run.h"
#include "updater/ui/update_window.h"

namespace sv {

class InstallWindow final : public UpdateWindow {
 public:
  InstallWindow(InstallServices services, const QString& prog_dir);

  InstallRun& run() { return run_; }
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void show_run();

  InstallRun run_;
};

}  // namespace sv

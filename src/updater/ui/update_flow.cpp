/*
 * Steps the installer through its three windows, making each only when the one before it is left:
 * agree swaps in the folder window, and proceed swaps in the install window built from the chosen
 * folder and fresh services.
 */
#include "updater/ui/update_flow.h"

#include "updater/ui/folder_window.h"
#include "updater/ui/install_window.h"
#include "updater/ui/terms_window.h"

#include <QPushButton>

namespace sv {

UpdateFlow::UpdateFlow(std::function<InstallServices()> services, const Registry& registry, QString start_dir)
    : services_(std::move(services)), registry_(registry), start_dir_(std::move(start_dir)) {}

UpdateFlow::~UpdateFlow() = default;

void UpdateFlow::start() {
  terms_ = std::make_unique<TermsWindow>();
  connect(terms_->Command2, &QPushButton::clicked, this, [this] { agree(); });
  connect(terms_->Command1, &QPushButton::clicked, this, [this] { end(); });
  connect(terms_.get(), &QDialog::rejected, this, [this] { end(); });
  terms_->show();
}

void UpdateFlow::agree() {
  folder_ = std::make_unique<FolderWindow>(registry_, start_dir_);
  connect(folder_->Command1, &QPushButton::clicked, this, [this] { proceed(); });
  connect(folder_->Command2, &QPushButton::clicked, this, [this] { end(); });
  connect(folder_.get(), &QDialog::rejected, this, [this] { end(); });
  folder_->show();
  terms_->hide();
  // The old window is released and deleted later because this runs inside its own button's clicked
  // signal, and deleting it at once would destroy the sender while it is still emitting.
  terms_.release()->deleteLater();
}

void UpdateFlow::proceed() {
  install_ = std::make_unique<InstallWindow>(services_(), folder_->choice().ProgDir());
  auto& run = install_->run();
  const auto shown = run.on_end;
  run.on_end = [this, shown] {
    shown();
    end();
  };
  install_->show();
  folder_->hide();
  folder_.release()->deleteLater();
}

void UpdateFlow::end() {
  // Cancel and the window's rejection can both arrive for one window, so this flag lets on_end run
  // only once.
  if (ended_) return;
  ended_ = true;
  on_end();
}

}  // namespace sv

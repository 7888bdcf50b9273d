/*
 * Installs a WidgetWindowHost in the program, keeping only a raw pointer because the program owns
 * it, and fills the context's window hooks with lambdas on the main window and on a lazily made
 * Blank1. The destructor quiets those hooks before deleting Blank1.
 */
#include "mainwin/ui/instrument_windows.h"

#include "mainwin/program.h"
#include "mainwin/ui/blank1.h"
#include "platform/ui/widget_window_host.h"
#include "shared/quiet_hooks.h"

#include <QWidget>

namespace sv {

InstrumentWindows::InstrumentWindows(Program& program, QWidget* main) : QObject(main), program_(program), main_(main) {
  auto host = std::make_unique<WidgetWindowHost>();
  host_ = host.get();
  program.set_window_host(std::move(host));

  Hooks& hooks = program.ctx().hooks;
  hooks.main_window_state = [this] {
    // State codes: 1 minimised, 2 maximised, 0 otherwise; set_main_window_state acts only on 1 and
    // 0.
    if (main_->isMinimized()) return 1;
    return main_->isMaximized() ? 2 : 0;
  };
  hooks.set_main_window_state = [this](int state) {
    if (state == 1) main_->showMinimized();
    else if (state == 0) main_->showNormal();
  };
  hooks.main_to_front = [this] {
    main_->raise();
    main_->activateWindow();
  };
  hooks.hide_Blank1 = [this] { blank1().hide(); };
  hooks.unload_Blank1 = [this] {
    if (blank1_) blank1_->close();
  };
  hooks.arm_Blank1_close = [this] { blank1().arm_close(); };
}

InstrumentWindows::~InstrumentWindows() {
  quiet_hooks(program_.ctx().hooks, &Hooks::main_window_state, &Hooks::set_main_window_state, &Hooks::main_to_front,
              &Hooks::hide_Blank1, &Hooks::unload_Blank1, &Hooks::arm_Blank1_close);
  delete blank1_.data();
}

Blank1& InstrumentWindows::blank1() {
  if (!blank1_) {
    blank1_ = new Blank1(program_.clock(), program_.ctx().state.windows);
    // Deleted when it closes, so the QPointer goes null and the next call makes a fresh one.
    blank1_->setAttribute(Qt::WA_DeleteOnClose);
  }
  return *blank1_;
}

}  // namespace sv

#include "efis/ui/efis_windows.h"

#include "efis/ui/efis_window.h"
#include "platform/ui/widget_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"

namespace sv {

EfisWindows::EfisWindows(Context& ctx, WidgetWindowHost& host, QObject* parent) : QObject(parent), ctx_(ctx) {
  Hooks& hooks = ctx.hooks;
  hooks.show_EFIS = [this, &ctx, &host] {
    if (!floating_) {
      floating_ = new EfisWindow(ctx, host);
      host.bind(InstrumentWindow::EFIS, floating_);
      floating_->load();
    }
    floating_->show();
    floating_->raise();
  };
  hooks.unload_EFIS = [this] {
    if (floating_) floating_->close();
  };
  hooks.efis_T_lit = [this](bool on) {
    if (floating_) floating_->toolbar().set_lit(EfisToolbar::kT, on);
  };
  hooks.efis_M_lit = [this](bool on) {
    if (floating_) floating_->toolbar().set_lit(EfisToolbar::kM, on);
  };
}

EfisWindows::~EfisWindows() {
  Hooks& hooks = ctx_.hooks;
  const Hooks quiet;
  hooks.show_EFIS = quiet.show_EFIS;
  hooks.unload_EFIS = quiet.unload_EFIS;
  hooks.efis_T_lit = quiet.efis_T_lit;
  hooks.efis_M_lit = quiet.efis_M_lit;
  delete floating_.data();
}

}  // namespace sv

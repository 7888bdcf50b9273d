#include "efis/ui/efis_windows.h"

#include "efis/ui/efis_window.h"
#include "platform/ui/sim_window.h"
#include "platform/ui/widget_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"

namespace sv {

EfisWindows::EfisWindows(Context& ctx, WeatherTickers& tickers, WidgetWindowHost& host, QObject* parent)
    : QObject(parent), ctx_(ctx) {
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
  // Made inside the simulator's window when it is open, so the saved place is a place in it.
  hooks.show_EFIS1 = [this, &ctx, &tickers, &host] {
    if (!special_) {
      special_ = new FixedEfisWindow(ctx, tickers, host, find_sim_window());
      host.bind(InstrumentWindow::EFIS1, special_);
      special_->efis().Form_Load();
    }
    special_->show();
    special_->raise();
  };
  hooks.unload_EFIS1 = [this] {
    if (special_) special_->close();
  };
  hooks.show_EFIS2 = [this, &ctx, &tickers, &host] {
    if (!panel_) {
      panel_ = new PanelEfisWindow(ctx, tickers, host, find_sim_window());
      host.bind(InstrumentWindow::EFIS2, panel_);
      panel_->efis().Form_Load();
    }
    panel_->show();
    panel_->raise();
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
  hooks.show_EFIS1 = quiet.show_EFIS1;
  hooks.unload_EFIS1 = quiet.unload_EFIS1;
  hooks.show_EFIS2 = quiet.show_EFIS2;
  hooks.efis_T_lit = quiet.efis_T_lit;
  hooks.efis_M_lit = quiet.efis_M_lit;
  delete floating_.data();
  delete special_.data();
  delete panel_.data();
}

}  // namespace sv

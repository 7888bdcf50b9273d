/*
 * Hooks the EFIS windows into the program. Each show hook hands the host's show_one the window's
 * QPointer, a factory and a first-load step; each unload hook closes the window if one is open. A
 * QPointer turns null when its window is deleted, so the unload and colour hooks do nothing while
 * a window is closed. The destructor hands every hook to quiet_hooks before deleting the windows.
 */
#include "efis/ui/efis_windows.h"

#include "efis/ui/efis_window.h"
#include "efis/ui/instrument_window.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/sim_window.h"
#include "platform/ui/widget_window_host.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/quiet_hooks.h"

namespace sv {

EfisWindows::EfisWindows(Context& ctx, WeatherTickers& tickers, WidgetWindowHost& host, QObject* parent)
    : QObject(parent), ctx_(ctx) {
  Hooks& hooks = ctx.hooks;
  hooks.show_EFIS = [this, &ctx, &host] {
    host.show_one(
        floating_, InstrumentWindow::EFIS, [&] { return new EfisWindow(ctx, host); }, [](EfisWindow& w) { w.load(); });
  };
  hooks.unload_EFIS = [this] {
    if (floating_) floating_->close();
  };
  // Made inside the simulator's window when it is open, so the saved place is a place in it.
  const auto show_in_sim = [&ctx, &tickers, &host]<typename W>(QPointer<W>& window, InstrumentWindow which,
                                                                 bool place_clear) {
    host.show_one(
        window, which, [&] { return new W(ctx, tickers, host, find_sim_window()); },
        [place_clear](W& w) {
          w.efis().Form_Load();
          if (place_clear) place_clear_of_others(&w);
        });
  };
  hooks.show_EFIS1 = [this, &ctx, show_in_sim] {
    // The Special EFIS is placed clear of others only when no EFIS place is stored.
    show_in_sim(special_, InstrumentWindow::EFIS1, !efis_place_stored(ctx.state.parms));
  };
  hooks.unload_EFIS1 = [this] {
    if (special_) special_->close();
  };
  // Never closed before, the Panel EFIS opens at the top left corner all the same.
  hooks.show_EFIS2 = [this, show_in_sim] { show_in_sim(panel_, InstrumentWindow::EFIS2, false); };
  hooks.efis_T_lit = [this](bool on) {
    if (floating_) floating_->toolbar().set_lit(EfisToolbar::kT, on);
  };
  hooks.efis_M_lit = [this](bool on) {
    if (floating_) floating_->toolbar().set_lit(EfisToolbar::kM, on);
  };
}

EfisWindows::~EfisWindows() {
  quiet_hooks(ctx_.hooks, &Hooks::show_EFIS, &Hooks::unload_EFIS, &Hooks::show_EFIS1, &Hooks::unload_EFIS1,
              &Hooks::show_EFIS2, &Hooks::efis_T_lit, &Hooks::efis_M_lit);
  // Deleting a null pointer does nothing, so a closed window is skipped.
  delete floating_.data();
  delete special_.data();
  delete panel_.data();
}

}  // namespace sv

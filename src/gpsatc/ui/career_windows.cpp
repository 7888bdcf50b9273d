#include "gpsatc/ui/career_windows.h"

#include "gpsatc/career_file.h"
#include "gpsatc/ui/pilot_window.h"
#include "gpsatc/ui/signin_window.h"
#include "platform/ui/dialog_owner.h"
#include "shared/context.h"
#include "shared/hooks.h"

namespace sv {

namespace {
bool sign_in(Context& ctx, QWidget* parent) {
  SigninWindow signin(ctx, parent);
  return signin.exec() == QDialog::Accepted;
}
}  // namespace

void show_pilot(Context& ctx, QWidget* parent, const CareerFlight* flight) {
  PilotOpen open = open_pilot(ctx, flight);
  // Without a career the pilot may start one; a flight then counts for it.
  if (open.missing && sign_in(ctx, parent)) open = open_pilot(ctx, flight);
  while (open.view) {
    PilotWindow window(ctx, *open.view, parent);
    window.exec();
    if (!window.reviewed()) return;
    open = open_pilot(ctx, nullptr);
  }
}

void show_career(Context& ctx, QWidget* parent) {
  if (career_file_readable(ctx.folder)) show_pilot(ctx, parent, nullptr);
  else sign_in(ctx, parent);
}

void install_career_windows(Context& ctx, QWidget* parent) {
  // Over the window in use (the plan editor, say), else over the main window.
  ctx.hooks.show_career = [&ctx, parent] { show_career(ctx, window_in_use(parent)); };
  ctx.hooks.show_Pilot_flight = [&ctx, parent] {
    const CareerFlight flight = career_flight_of(ctx.state);
    show_pilot(ctx, window_in_use(parent), &flight);
  };
}

void clear_career_windows(Context& ctx) {
  ctx.hooks.show_career = [] {};
  ctx.hooks.show_Pilot_flight = [] {};
}

}  // namespace sv

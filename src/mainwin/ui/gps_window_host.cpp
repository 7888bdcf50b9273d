/*
 * Hooks itself into GpsAtc and the context's hooks when built, and puts no-op callbacks back in
 * its destructor so nothing calls into a destroyed host. Each time the GPS opens, opened()
 * replaces any earlier Gps2Window, parents it inside the simulator's window or keeps it on top,
 * places it, hides Blank1 and minimises the main window. Blank1 is either supplied through
 * shared_blank1 or made lazily and owned here; only in that second case does this host install and
 * clear arm_Blank1_close.
 */
#include "mainwin/ui/gps_window_host.h"

#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/ui/atc_set_window.h"
#include "gpsatc/ui/gps2_window.h"
#include "mainwin/program.h"
#include "mainwin/ui/blank1.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/sim_window.h"
#include "shared/hooks.h"
#include "shared/program_state.h"
#include "shared/twips.h"

namespace sv {

GpsWindowHost::GpsWindowHost(Program& program, QWidget* main, std::function<Blank1&()> shared_blank1)
    : QObject(main), program_(program), main_(main), shared_blank1_(std::move(shared_blank1)) {
  GpsAtc& gps = program_.gps_atc();
  gps.on_open = [this](Gps2& w) { opened(w); };
  gps.make_topmost = [this] { make_topmost(); };
  // The call-sign window of a career flight; its Begin Flight opens the GPS window.
  program_.ctx().hooks.show_ATC_Set = [this] {
    AtcSetWindow set(program_.ctx(), program_.speech(), program_.gps_atc().scroll().speaker(), main_);
    set.exec();
  };
  // With a shared Blank1 the close hook belongs to whoever owns it, so it is left untouched here.
  if (!shared_blank1_)
    program_.ctx().hooks.arm_Blank1_close = [this] {
      if (blank1_) blank1_->arm_close();
    };
}

GpsWindowHost::~GpsWindowHost() {
  GpsAtc& gps = program_.gps_atc();
  gps.on_open = [](Gps2&) {};
  gps.make_topmost = [] {};
  program_.ctx().hooks.show_ATC_Set = [] {};
  delete window_;
  if (!shared_blank1_) {
    program_.ctx().hooks.arm_Blank1_close = [] {};
    delete blank1_;
  }
}

Blank1& GpsWindowHost::blank1() {
  if (shared_blank1_) return shared_blank1_();
  if (!blank1_) blank1_ = new Blank1(program_.clock(), program_.ctx().state.windows);
  return *blank1_;
}

Gps2Window* GpsWindowHost::window() const { return window_; }

void GpsWindowHost::opened(Gps2& gps) {
  ProgramState& s = program_.ctx().state;
  // Deleting the previous window first keeps at most one Gps2Window at a time.
  delete window_;
  window_ = new Gps2Window(gps);
  // An ATC flight and the Special GPS live inside the simulator's window; without one open, the window floats.
  QWidget* sim = find_sim_window();
  // With no simulator window found, the window floats on top even for an ATC flight.
  inside_sim_ = sim && (gps.atc_mode() || s.parms.Spec_GPS != QLatin1String("0"));
  if (inside_sim_) {
    window_->setParent(sim, Qt::Widget);
  } else {
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  // Never closed before, it has no place of its own.
  if (gps.position.isNull()) place_clear_of_others(window_);
  else move_on_screen(window_, QPoint(px(gps.position.x()), px(gps.position.y())));
  window_->show();
  window_->raise();
  blank1().hide();
  if (main_) main_->showMinimized();
}

void GpsWindowHost::make_topmost() {
  if (!window_) return;
  window_->raise();
  if (!inside_sim_) window_->activateWindow();
}

}  // namespace sv

/*
 * Names the instrument windows for logs and hands focus back to the simulator window as the
 * Auto-Activate setting says. Also implements a recording host that logs each call as a line of
 * text and passes that line to on_call.
 */
#include "platform/sim_window_host.h"

namespace sv {

QString instrument_name(InstrumentWindow w) {
  switch (w) {
    case InstrumentWindow::EFIS: return QStringLiteral("EFIS");
    case InstrumentWindow::EFIS1: return QStringLiteral("EFIS1");
    case InstrumentWindow::EFIS2: return QStringLiteral("EFIS2");
    case InstrumentWindow::Map: return QStringLiteral("Map");
    case InstrumentWindow::Map1: return QStringLiteral("Map1");
    case InstrumentWindow::GPS2: return QStringLiteral("GPS2");
  }
  // Reached only for a value outside the enumerators, which gets an empty name.
  return {};
}

void return_focus(SimWindowHost& host, int16_t sim, const QString& auto_act) {
  // Only the exact text "True" brings the window to the front; any other value, including an empty
  // one, activates it.
  if (auto_act == u"True") host.bring_to_front(sim);
  else host.activate(sim);
}

void RecordingWindowHost::record(const QString& call) {
  calls << call;
  on_call(call);
}

int16_t RecordingWindowHost::find() {
  // Reports the handle only while sim_running is set, otherwise 0, and logs what it found, e.g.
  // "find FS98MAIN: 1".
  const int16_t found = sim_running ? handle : int16_t{0};
  record(QStringLiteral("find FS98MAIN: %1").arg(found));
  return found;
}

void RecordingWindowHost::embed(InstrumentWindow w, int16_t sim) {
  record(QStringLiteral("embed %1 in %2").arg(instrument_name(w)).arg(sim));
}

void RecordingWindowHost::release(InstrumentWindow w) { record(QStringLiteral("release %1").arg(instrument_name(w))); }

void RecordingWindowHost::set_topmost(InstrumentWindow w, bool on) {
  record(QStringLiteral("topmost %1 %2").arg(instrument_name(w), on ? QStringLiteral("on") : QStringLiteral("off")));
}

QRect RecordingWindowHost::normal_rect(InstrumentWindow w) {
  record(QStringLiteral("normal rect %1").arg(instrument_name(w)));
  return rect;
}

void RecordingWindowHost::focus(int16_t sim) { record(QStringLiteral("focus %1").arg(sim)); }
void RecordingWindowHost::bring_to_front(int16_t sim) { record(QStringLiteral("front %1").arg(sim)); }
void RecordingWindowHost::activate(int16_t sim) { record(QStringLiteral("activate %1").arg(sim)); }

}  // namespace sv

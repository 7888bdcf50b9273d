#pragma once
// The windowing calls that place the instrument windows: finding the
// simulator's window (class "FS98MAIN"), moving an instrument window into it
// and back onto the desktop, keeping one on top, and handing the keyboard
// focus back to the simulator. The program's windows use the widget host;
// tests and the headless driver a recording one. As with the windowing
// system's own calls, nothing reports a failure.
#include <QRect>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace sv {

// The windows the main window moves about, by their form names.
enum class InstrumentWindow { EFIS, EFIS1, EFIS2, Map, Map1, GPS2 };

QString instrument_name(InstrumentWindow w);

class SimWindowHost {
 public:
  virtual ~SimWindowHost() = default;

  // The simulator window's handle, held in 16 bits; 0 when it is not running.
  virtual int16_t find() = 0;
  // Makes the window a child of the simulator window `sim`; with 0 it stays
  // on the desktop. A window that is not open yet takes its place when it opens.
  virtual void embed(InstrumentWindow w, int16_t sim) = 0;
  // Makes the window a top-level window on the desktop again.
  virtual void release(InstrumentWindow w) = 0;
  virtual void set_topmost(InstrumentWindow w, bool on) = 0;
  // The window's normal (restored) place in pixels, in its parent's coordinates.
  virtual QRect normal_rect(InstrumentWindow w) = 0;
  // The simulator window: keyboard focus, brought to the front, or told it is active.
  virtual void focus(int16_t sim) = 0;
  virtual void bring_to_front(int16_t sim) = 0;
  virtual void activate(int16_t sim) = 0;
};

// Hands the keyboard back to the simulator window as the Auto-Activate
// setting says: "True" brings it to the front, "False" tells it it is active.
void return_focus(SimWindowHost& host, int16_t sim, const QString& auto_act);

// Logs every call in order ("embed EFIS1 in 1"); the simulator window is
// there while `sim_running` is set.
class RecordingWindowHost final : public SimWindowHost {
 public:
  bool sim_running = false;
  int16_t handle = 1;
  QRect rect{100, 80, 226, 226};
  QStringList calls;
  std::function<void(const QString&)> on_call = [](const QString&) {};  // told of each call as it is made

  int16_t find() override;
  void embed(InstrumentWindow w, int16_t sim) override;
  void release(InstrumentWindow w) override;
  void set_topmost(InstrumentWindow w, bool on) override;
  QRect normal_rect(InstrumentWindow w) override;
  void focus(int16_t sim) override;
  void bring_to_front(int16_t sim) override;
  void activate(int16_t sim) override;

 private:
  void record(const QString& call);
};

}  // namespace sv

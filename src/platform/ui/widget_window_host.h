#pragma once
// The program's windowing calls on its own widgets: the simulator window is
// the open SimWindow; an instrument window becomes a child widget of it when
// embedded and a top-level window again when released. Instrument windows
// bind themselves when they open; a placement asked for before a window
// opens is applied when it binds.
#include "platform/sim_window_host.h"

#include <QHash>
#include <QPointer>

class QWidget;

namespace sv {

class WidgetWindowHost final : public SimWindowHost {
 public:
  void bind(InstrumentWindow w, QWidget* window);

  // Shows the one window of its kind: when there is none, `make` makes it,
  // it is bound here and `load` loads it first.
  template <typename W, typename Make, typename Load>
  void show_one(QPointer<W>& window, InstrumentWindow kind, Make make, Load load) {
    if (!window) {
      window = make();
      bind(kind, window);
      load(*window);
    }
    window->show();
    window->raise();
  }

  int16_t find() override;
  void embed(InstrumentWindow w, int16_t sim) override;
  void release(InstrumentWindow w) override;
  void set_topmost(InstrumentWindow w, bool on) override;
  QRect normal_rect(InstrumentWindow w) override;
  void focus(int16_t sim) override;
  void bring_to_front(int16_t sim) override;
  void activate(int16_t sim) override;

 private:
  QWidget* window(InstrumentWindow w) const;
  QWidget* sim_window(int16_t sim) const;

  QHash<int, QPointer<QWidget>> windows_;
  QHash<int, int16_t> pending_embed_;
};

}  // namespace sv

#pragma once
// Puts the EFIS windows into the program: the main window's "show" and
// "unload" of the floating EFIS and the colours of its "T" and "M" items, and
// the "show" of the Special and Panel EFIS (made inside the simulator's window
// when it is open, at their saved places), on the widget window host that
// places them. One window of each at a time; the hooks go quiet when this goes.
#include "efis/ui/efis_window.h"
#include "efis/ui/panel_efis_window.h"
#include "efis/ui/fixed_efis_window.h"

#include <QObject>
#include <QPointer>

namespace sv {

struct Context;
class WeatherTickers;
class WidgetWindowHost;

class EfisWindows : public QObject {
  Q_OBJECT
 public:
  EfisWindows(Context& ctx, WeatherTickers& tickers, WidgetWindowHost& host, QObject* parent);
  ~EfisWindows() override;

  // The open window; null while it is closed.
  EfisWindow* floating() const { return floating_.data(); }
  FixedEfisWindow* special() const { return special_.data(); }
  PanelEfisWindow* panel() const { return panel_.data(); }

 private:
  Context& ctx_;
  QPointer<EfisWindow> floating_;
  QPointer<FixedEfisWindow> special_;
  QPointer<PanelEfisWindow> panel_;
};

}  // namespace sv

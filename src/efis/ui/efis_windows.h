#pragma once
// Puts the floating EFIS into the program: the main window's "show" and
// "unload" of it and the colours of its "T" and "M" items, on the widget
// window host that places it. One window at a time; the hooks go quiet when
// this goes.
#include "efis/ui/efis_window.h"

#include <QObject>
#include <QPointer>

namespace sv {

struct Context;
class WidgetWindowHost;

class EfisWindows : public QObject {
  Q_OBJECT
 public:
  EfisWindows(Context& ctx, WidgetWindowHost& host, QObject* parent);
  ~EfisWindows() override;

  // The open window; null while it is closed.
  EfisWindow* floating() const { return floating_.data(); }

 private:
  Context& ctx_;
  QPointer<EfisWindow> floating_;
};

}  // namespace sv

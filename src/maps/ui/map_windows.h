#pragma once
// Puts the moving map and the map chooser into the program: the main
// window's "show" and "unload" of the map, the colours of its "T" and "M"
// items, and the chooser behind the map picture. The hooks go quiet when
// this goes.
#include "maps/ui/map_window.h"

#include <QObject>
#include <QPointer>

namespace sv {

struct Context;
class WidgetWindowHost;

class MapWindows : public QObject {
  Q_OBJECT
 public:
  MapWindows(Context& ctx, WidgetWindowHost& host, QObject* parent);
  ~MapWindows() override;

  // The open map; null while it is closed.
  MapWindow* map() const { return map_.data(); }

 private:
  Context& ctx_;
  QPointer<MapWindow> map_;
};

}  // namespace sv

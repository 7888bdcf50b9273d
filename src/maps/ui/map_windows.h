#pragma once
// Puts the moving map, the map planner and the map chooser into the
// program: the main window's "show" and "unload" of both maps, the colours
// of the moving map's "T" and "M" items, and the chooser behind the map
// picture. The hooks go quiet when this goes.
#include "maps/ui/map_window.h"
#include "maps/ui/planner_window.h"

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
  // The open map planner; null while it is closed.
  PlannerWindow* planner() const { return planner_.data(); }

 private:
  Context& ctx_;
  QPointer<MapWindow> map_;
  QPointer<PlannerWindow> planner_;
};

}  // namespace sv

#pragma once
// The map planner window ("Map Planner", Map1): the planner drawing over the
// whole client area, the bar across its top (overlays, zoom, "Show Names",
// the altitude and speed for new points, "Goto") and the information frame
// at its top right. It binds the controls to MapPlanner and holds the go-to
// window while that is open.
#include "maps/map_planner.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLineEdit;

namespace sv {

struct Context;
class GotoWindow;
class ItemLabel;
class PlannerFrameWidget;
class SceneView;
class SimWindowHost;

class PlannerWindow : public QWidget {
  Q_OBJECT
 public:
  PlannerWindow(Context& ctx, SimWindowHost& host, QWidget* parent = nullptr);
  ~PlannerWindow() override;

  // Form_Load: the first drawing, centred on the aircraft.
  void load();

  MapPlanner& planner() { return planner_; }
  SceneView* view() const { return view_; }
  PlannerFrameWidget* frame() const { return frame_; }
  ItemLabel* item(MapPlanner::Item i) const { return items_[i]; }
  GotoWindow* goto_window() const;  // null while it is closed
  void show_goto();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_bar();
  void paint_items();
  void restore_place();

  Context& ctx_;
  SimWindowHost& host_;
  MapPlanner planner_;
  SceneView* view_ = nullptr;
  PlannerFrameWidget* frame_ = nullptr;
  ItemLabel* names_ = nullptr;  // Label12
  std::array<ItemLabel*, MapPlanner::kItemCount> items_{};
  QPointer<GotoWindow> goto_;
};

}  // namespace sv

#pragma once
// The moving map window ("Map"): the north-up map redrawn every 3000 ms, the
// label bar across its top, the two status lines, the small mode's copies of
// them and the information panel below the map. One window at a time.
#include "maps/map_bar.h"
#include "maps/map_panel.h"
#include "maps/map_scene.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;

namespace sv {

struct Context;
class ItemLabel;
class MapPanelFrame;
class SceneView;
class SimWindowHost;
class Timer;

class MapWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRedrawMs = 3000;

  // Builds the controls; load() then runs the window's load.
  MapWindow(Context& ctx, SimWindowHost& host, QWidget* parent = nullptr);
  ~MapWindow() override;

  // Form_Load: simulator window, position, zoom 3 with the VOR overlay,
  // topmost, "map" in use, the redraw timer and the first drawing.
  void load();

  MapBar& bar() { return bar_; }
  MapPanel& panel() { return panel_; }
  const MapScene& scene() const { return scene_; }
  ItemLabel* item(MapBar::Item i) const { return items_[i]; }
  SceneView* view() const { return view_; }
  QLineEdit* line(const char* name) const;  // MapStatus, MapStatus2, Text1, Text2
  Timer& redraw_timer() { return *redraw_; }
  int height_twips() const { return height_twips_; }

  void draw_map();
  void redraw_Timer();
  void Form_DblClick();
  // A press on the map, in map units.
  void Form_MouseDown(bool right_button, double x, double y);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build_label_bar();
  void build_status_lines();
  void paint_items();
  void set_height(int twips);
  void set_topmost(bool on);

  Context& ctx_;
  SimWindowHost& host_;
  MapScene scene_;
  MapBar bar_;
  MapPanel panel_;
  SceneView* view_ = nullptr;
  MapPanelFrame* frame_ = nullptr;
  std::array<ItemLabel*, MapBar::kItemCount> items_{};
  std::unique_ptr<Timer> redraw_;
  int height_twips_ = kMapHeightTwips;
};

}  // namespace sv

#pragma once
// The moving map window ("Map"): the north-up map redrawn every 3000 ms, the
// label bar across its top, the two status lines, the small mode's copies of
// them and the information panel below the map. One window at a time.
#include "efis/ui/bar_window.h"
#include "maps/map_bar.h"
#include "maps/map_panel.h"
#include "maps/map_scene.h"

class QLineEdit;

namespace sv {

struct Context;
class MapPanelFrame;
class SceneView;

class MapWindow : public BarWindow {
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
  SceneView* view() const { return view_; }
  QLineEdit* line(const char* name) const;  // MapStatus, MapStatus2, Text1, Text2
  int height_twips() const { return height_twips_; }

  void draw_map();
  void redraw_Timer() override;
  void Form_DblClick();
  // A press on the map, in map units.
  void Form_MouseDown(bool right_button, double x, double y);

 protected:
  LabelBar& label_bar() override { return bar_; }
  void paint_items() override;
  void keep_place(Parms& parms, QPoint twips) override;

 private:
  void build_label_bar();
  void build_status_lines();
  void set_height(int twips);

  MapScene scene_;
  MapBar bar_;
  MapPanel panel_;
  SceneView* view_ = nullptr;
  MapPanelFrame* frame_ = nullptr;
  int height_twips_ = kMapHeightTwips;
};

}  // namespace sv

#pragma once
// The floating EFIS window ("EFIS"): the heading-up display redrawn every
// 2000 ms under its face, the label bar along the top, the read-outs in the
// bezel windows and the information panel below. One window at a time.
#include "efis/efis_scene.h"
#include "efis/efis_toolbar.h"
#include "efis/info_panel.h"
#include "efis/ui/bar_window.h"

class QLabel;

namespace sv {

struct Context;
class EfisFace;
class EfisView;
class InfoPanelFrame;

class EfisWindow : public BarWindow {
  Q_OBJECT
 public:
  static constexpr int kClosedHeightTwips = 3385;
  static constexpr int kOpenHeightTwips = 4355;

  // Builds the controls; load() then runs the window's load.
  EfisWindow(Context& ctx, SimWindowHost& host, QWidget* parent = nullptr);
  ~EfisWindow() override;

  // Form_Load: open flag, face, simulator window, position, zoom 5 with the
  // VOR overlay, topmost, the redraw timer and the first drawing.
  void load();

  EfisToolbar& toolbar() { return toolbar_; }
  InfoPanel& panel() { return panel_; }
  const EfisScene& scene() const { return scene_; }
  EfisView* view() const { return view_; }
  EfisFace* face() const { return face_; }
  QLabel* readout(const char* name) const;
  bool panel_open() const;

  void redraw_efis();
  void redraw_Timer() override;
  void Form_DblClick();
  // A press on the display, in display units.
  void Form_MouseDown(bool right_button, double x, double y);

 protected:
  LabelBar& label_bar() override { return toolbar_; }
  void closeEvent(QCloseEvent* event) override;
  void keep_place(Parms& parms, QPoint twips) override;

 private:
  void build_label_bar();
  void build_readouts();
  void set_panel_open(bool open);

  EfisScene scene_;
  EfisToolbar toolbar_;
  InfoPanel panel_;
  EfisView* view_ = nullptr;
  EfisFace* face_ = nullptr;
  InfoPanelFrame* frame_ = nullptr;
};

}  // namespace sv

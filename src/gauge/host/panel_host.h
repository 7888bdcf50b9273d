#pragma once
// The panel that hosts a gauge library, standing in for the simulator's
// panel: it hands the gauge its services, creates the gauge, runs its update,
// generate and draw routines every frame, draws the element chain, and passes
// mouse presses to the gauge's click areas. One thread; the gauge's routines
// are called one at a time.
#include "gauge/host/gauge_library.h"
#include "gauge/host/loaded_element.h"

#include <QFont>
#include <QImage>
#include <memory>
#include <vector>

namespace sv {

class PanelHost {
 public:
  struct Options {
    int text_capacity = 128;  // bytes of each text element's buffer
    bool paint = true;        // false: no drawing (no fonts needed, for a console run)
  };
  static constexpr int kCharWidth = 19;  // pixels a character of a text element

  // Loads the gauge at this absolute path; nothing, with the reason in
  // `error`, when it is no gauge.
  static std::unique_ptr<PanelHost> open(const QString& path, QString* error, Options options);
  ~PanelHost();

  // Query, install and initialize; nothing while the gauge lives.
  void create();
  // Update, generate and draw: one frame. Nothing while the gauge is killed.
  void frame();
  // Removes the gauge from the panel; the library stays loaded.
  void kill();
  bool alive() const { return alive_; }

  // A left press at a face pixel; true when a click area took it.
  bool press(QPoint at);
  // The cursor of the click area under the point, SV_CURSOR_NONE when none.
  int cursor_at(QPoint at) const;

  QSize face_size() const { return face_; }
  const QImage& canvas() const { return canvas_; }
  const std::vector<std::unique_ptr<LoadedElement>>& elements() const { return chain_; }
  const GaugeLibrary& library() const { return *library_; }

 private:
  struct Services;
  friend struct Services;
  class Calling;

  PanelHost(std::unique_ptr<GaugeLibrary> library, Options options);

  void install_chain(SvElement* root);
  void load_element(LoadedElement& le);
  QImage picture(int id, bool transparent);
  void update_chain();
  void plot_chain();
  void kill_chain();
  // Walks the mouse list; calls `area` for each click area with its absolute box.
  template <typename F>
  void walk_mouse(F&& area) const;

  std::unique_ptr<GaugeLibrary> library_;
  Options options_;
  bool alive_ = false;
  QSize face_{723, 240};
  QImage canvas_;
  QFont font_;
  std::vector<std::unique_ptr<LoadedElement>> chain_;
  SvMouseRect* mouse_ = nullptr;
  bool mouse_registered_ = false;
};

}  // namespace sv

#pragma once
// The display of an EFIS window: the last scene on black, the read-outs the
// drawing writes, and (when the window has no face picture) the window's
// own simple face of two bezel lines, two range rings and the aircraft.
// Mouse presses come out in display units.
#include "efis/efis_painter.h"
#include "efis/ui/scene_view.h"

namespace sv {

struct EfisScene;

class EfisView : public SceneView {
  Q_OBJECT
 public:
  EfisView(const EfisScene& scene, double aircraft_row, QWidget* parent);
  void set_own_face(bool on);
  void set_layout(const EfisLayout& layout) { layout_ = layout; }

 private:
  void paint(QPainter& p, const QRectF& target) const;

  const EfisScene& scene_;
  double row_;
  bool own_face_ = false;
  EfisLayout layout_;
};

}  // namespace sv

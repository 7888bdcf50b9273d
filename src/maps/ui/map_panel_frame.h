#pragma once
// The information panel under the moving map: light grey, the pick's fields
// as borderless boxes (the frequency editable), the buttons its type allows
// and a station's weather lines over the buttons' half. It shows what
// MapPanel holds and hands the buttons to it.
#include "efis/ui/pick_frame.h"

namespace sv {

class MapPanel;

class MapPanelFrame : public PickFrame {
  Q_OBJECT
 public:
  // Its place in the window's client area, in twips.
  static constexpr int kTopTwips = 3120;
  static constexpr int kWidthTwips = 3375;
  static constexpr int kHeightTwips = 975;

  MapPanelFrame(MapPanel& panel, QWidget* parent);

 private:
  // A control's place from its window twips (the frame starts at kTopTwips),
  // cut at the frame's edge.
  QRect at(int left, int top, int width, int height) const;
};

}  // namespace sv

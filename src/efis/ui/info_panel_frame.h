#pragma once
// The information panel under the floating EFIS display ("Frame1"): light
// grey, the pick's fields as borderless boxes the user may edit, and the
// buttons its type allows. It shows what InfoPanel holds and hands the
// buttons to it.
#include "efis/ui/pick_frame.h"

namespace sv {

class InfoPanel;

class InfoPanelFrame : public PickFrame {
  Q_OBJECT
 public:
  InfoPanelFrame(InfoPanel& panel, QWidget* parent);

 private:
  InfoPanel& panel_;
};

}  // namespace sv

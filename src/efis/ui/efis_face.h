#pragma once
// The instrument face over an EFIS display: the bezel, the range arcs and
// the aircraft symbol, see-through over the map wedge. It takes no mouse
// input, so a press on it reaches the display under it. Its nine properties
// are kept as they are set and change nothing of what it shows.
#include "efis/efis_variant.h"

#include <QPixmap>
#include <QWidget>

namespace sv {

class EfisFace : public QWidget {
  Q_OBJECT
 public:
  EfisFace(EfisVariant variant, QWidget* parent);

  QRgb BackColor = 0;
  QRgb ForeColor = 0;
  int BackStyle = 0;
  QRgb MaskColor = 0;
  QPixmap MaskPicture;
  QPixmap Palette;
  int PaletteMode = 0;
  QPixmap Picture;
  bool RightToLeft = false;

  // Does nothing: the face is fixed.
  void Refresh() {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EfisVariant variant_;
};

}  // namespace sv

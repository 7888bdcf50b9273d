#pragma once
// What the panel host keeps for one element of a gauge's chain while the
// gauge is installed: its pictures, its text buffer and where it is drawn.
#include "gauge/gauge_host_abi.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace sv {

struct LoadedElement {
  SvElement* element = nullptr;
  int number = 0;               // 1 for the root, then in chain order
  std::vector<QImage> images;   // the element's picture (an icon: each image in order)
  QImage area;                  // a moving picture's travel area
  SvImage record{};             // what element->image points at
  std::vector<char> buffer;     // a text element's buffer

  bool hidden() const { return (element->flags & SV_IMAGE_HIDDEN) != 0; }
  // The picture drawn now (an icon's by its value); null when there is none.
  const QImage* current_image() const;
  // Where the picture's top-left corner goes, from the element's position and value.
  QPoint place() const;
};

}  // namespace sv

/*
 * Works out what to draw for one loaded element: current_image picks the picture, and place
 * combines the element's position with the value its callback last returned.
 */
#include "gauge/host/loaded_element.h"

#include <algorithm>

namespace sv {

const QImage* LoadedElement::current_image() const {
  if (images.empty()) return nullptr;
  std::size_t index = 0;
  if (element->kind == SV_ELEMENT_ICON) {
    // The value is held to the image range before rounding: with 4 images, 2.6 chooses image 3 and
    // -1 image 0.
    const double chosen = std::clamp(element->value, 0.0, static_cast<double>(images.size() - 1));
    index = static_cast<std::size_t>(qRound(chosen));
  }
  return images[index].isNull() ? nullptr : &images[index];
}

QPoint LoadedElement::place() const {
  const QPoint at(element->position.x, element->position.y);
  switch (element->kind) {
    case SV_ELEMENT_SLIDER: {
      const auto* s = reinterpret_cast<const SvSliderElement*>(element);
      return at + QPoint(qRound(element->value * s->scale_x), qRound(s->value_y * s->scale_y));
    }
    case SV_ELEMENT_MOVING: {
      const auto* m = reinterpret_cast<const SvMovingElement*>(element);
      const QImage* picture = current_image();
      if (!picture || area.isNull() || m->maximum == m->minimum) return at;
      const double t = std::clamp((element->value - m->minimum) / (m->maximum - m->minimum), 0.0, 1.0);
      // Along the travel area's long side: top to bottom, or left to right.
      if (area.height() >= area.width()) return at + QPoint(0, qRound(t * (area.height() - picture->height())));
      return at + QPoint(qRound(t * (area.width() - picture->width())), 0);
    }
    default:
      return at;
  }
}

}  // namespace sv

/*
 * Filters the events of the FWAYP label, which is also its parent: a release calls select_row(-1),
 * a double click copies FWAYP into FWP, and every event still passes on.
 */
#include "mainwin/ui/fwayp_clicks.h"

#include "shared/zaz.h"

#include <QEvent>
#include <QWidget>

namespace sv {

FwaypClicks::FwaypClicks(Zaz& zaz, QWidget* fwayp) : QObject(fwayp), zaz_(zaz) { fwayp->installEventFilter(this); }

bool FwaypClicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) zaz_.select_row(-1);
  else if (event->type() == QEvent::MouseButtonDblClick) zaz_.set_text(Zaz::FWP, zaz_.text(Zaz::FWAYP));
  return QObject::eventFilter(watched, event);
}

}  // namespace sv

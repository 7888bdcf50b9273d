/*
 * Builds the Load Region button at a fixed twip rectangle and opens a modal RegionWindow on a left
 * or a right click; it also filters the FWAYP label's clicks the way FwaypClicks does.
 */
#include "mainwin/ui/navdb_controls.h"

#include "mainwin/program.h"
#include "mainwin/ui/plain_button.h"
#include "planning/ui/region_window.h"
#include "shared/twips.h"

#include <QEvent>

namespace sv {

NavDbControls::NavDbControls(Program& program, QWidget* window, QWidget* fwayp)
    : QObject(window), program_(program), window_(window), fwayp_(fwayp) {
  region_ = new PlainButton(QStringLiteral("Load Region"), window);
  region_->setGeometry(px_rect(2160, 4410, 840, 480));
  const auto open_region = [this] {
    // Modal; after "Load Waypoints Now" it stays alive, hidden, until its load timer has run.
    auto* db = new RegionWindow(program_.ctx(), window_);
    // The window deletes itself; nothing here keeps the pointer after exec() returns.
    db->setAttribute(Qt::WA_DeleteOnClose);
    db->exec();
  };
  connect(region_, &QPushButton::clicked, this, open_region);
  connect(region_, &PlainButton::rightClicked, this, open_region);
  if (fwayp_) fwayp_->installEventFilter(this);
}

bool NavDbControls::eventFilter(QObject* watched, QEvent* event) {
  // Events of other watched objects pass through untouched, and no event is ever consumed.
  if (watched == fwayp_) {
    Zaz& zaz = program_.ctx().zaz;
    if (event->type() == QEvent::MouseButtonRelease) zaz.select_row(-1);
    else if (event->type() == QEvent::MouseButtonDblClick) zaz.set_text(Zaz::FWP, zaz.text(Zaz::FWAYP));
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sv

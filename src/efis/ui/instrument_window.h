#pragma once
// What the floating instrument windows (the EFIS, the moving map, the map
// planner) share in their frames: a fixed-size window with a title, minimise
// and close, black behind its controls; and the pick panel's binding.
#include "efis/picked_entry.h"
#include "shared/parms.h"
#include "shared/zaz.h"

#include <QColor>
#include <QWidget>

namespace sv {

inline constexpr Qt::WindowFlags kInstrumentWindowFlags = Qt::Window | Qt::WindowTitleHint |
                                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                                          Qt::MSWindowsFixedSizeDialogHint;
// A window's outer height less its client area's, in twips (the stored heights are outer ones).
inline constexpr int kInstrumentBorderTwips = 385;

// The floating and the Special EFIS share one stored place; none before either closed.
inline bool efis_place_stored(const Parms& parms) { return parms.ETOP || parms.ELFT; }

// Black behind the widget's controls, their text in `text`.
inline void paint_black(QWidget& w, QColor text) {
  QPalette pal = w.palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, text);
  w.setPalette(pal);
  w.setAutoFillBackground(true);
}

// A reloaded waypoint store (Text8) renumbers its entries: the panel's pick
// no longer names one. Bound for the window's life.
inline void forget_pick_on_reload(QWidget& window, Zaz& zaz, PickedEntry& panel) {
  QObject::connect(&zaz, &Zaz::textChanged, &window, [&panel](Zaz::Field f) {
    if (f == Zaz::Text8) panel.forget_pick();
  });
}

}  // namespace sv

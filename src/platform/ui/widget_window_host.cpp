/*
 * Keeps each instrument window kind's bound widget and moves it into or out of the one simulator
 * window. Handle 1 stands for the window find_sim_window finds, and any other handle finds
 * nothing. An embed asked for before the kind's window is bound waits in pending_embed_ and runs
 * when bind gets a widget.
 */
#include "platform/ui/widget_window_host.h"

#include "platform/side_by_side.h"
#include "platform/ui/sim_window.h"

#include <QWidget>

namespace sv {

namespace {
constexpr int16_t kSimHandle = 1;  // there is one simulator window

int key(InstrumentWindow w) { return static_cast<int>(w); }
}  // namespace

void WidgetWindowHost::bind(InstrumentWindow w, QWidget* window) {
  windows_[key(w)] = window;
  // take removes the waiting handle, so it is applied once; binding null leaves it waiting.
  if (window && pending_embed_.contains(key(w))) embed(w, pending_embed_.take(key(w)));
}

// The QPointer reads null once the widget is destroyed, so a closed window counts as unbound.
QWidget* WidgetWindowHost::window(InstrumentWindow w) const { return windows_.value(key(w)).data(); }

QWidget* WidgetWindowHost::sim_window(int16_t sim) const { return sim == kSimHandle ? find_sim_window() : nullptr; }

int16_t WidgetWindowHost::find() { return find_sim_window() ? kSimHandle : int16_t{0}; }

void WidgetWindowHost::embed(InstrumentWindow w, int16_t sim) {
  QWidget* win = window(w);
  if (!win) {
    // A later embed for the same unbound kind replaces the earlier handle.
    pending_embed_[key(w)] = sim;
    return;
  }
  QWidget* parent = sim_window(sim);
  if (!parent) return;  // no simulator window: the window stays on the desktop
  // A window made inside the simulator's window already keeps its place there.
  const QPoint at = win->parentWidget() == parent ? win->pos() : parent->mapFromGlobal(win->pos());
  // setParent hides the widget, so its visibility is read first and restored after.
  const bool shown = win->isVisible();
  win->setParent(parent, Qt::Widget);
  win->move(kept_inside(QRect(at, win->size()), parent->rect()));
  if (shown) win->show();
  win->raise();
}

void WidgetWindowHost::release(InstrumentWindow w) {
  pending_embed_.remove(key(w));
  QWidget* win = window(w);
  if (!win || !win->parentWidget()) return;
  const QPoint at = win->mapToGlobal(QPoint(0, 0));
  const bool shown = win->isVisible();
  // The released window becomes a fixed-size top-level window with a title, a minimise button and
  // a close button, placed at the same screen point it had inside.
  win->setParent(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  win->move(at);
  if (shown) win->show();
}

void WidgetWindowHost::set_topmost(InstrumentWindow w, bool on) {
  QWidget* win = window(w);
  // Only a top-level window takes the stays-on-top flag; changing the flag hides it, hence the
  // show.
  if (!win || !win->isWindow()) return;
  const bool shown = win->isVisible();
  win->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) win->show();
}

QRect WidgetWindowHost::normal_rect(InstrumentWindow w) {
  QWidget* win = window(w);
  if (!win) return {};
  // A top-level window reports its geometry as it is when not maximised or minimised; an embedded
  // one reports its place inside the simulator window.
  return win->isWindow() ? win->normalGeometry() : win->geometry();
}

void WidgetWindowHost::focus(int16_t sim) {
  if (QWidget* s = sim_window(sim)) s->setFocus();
}

void WidgetWindowHost::bring_to_front(int16_t sim) {
  if (QWidget* s = sim_window(sim)) {
    s->raise();
    s->activateWindow();
  }
}

void WidgetWindowHost::activate(int16_t sim) {
  if (QWidget* s = sim_window(sim)) s->activateWindow();
}

}  // namespace sv

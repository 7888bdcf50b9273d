#include "platform/ui/screen_centre.h"

#include "platform/side_by_side.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace sv {

namespace {

constexpr char kHeadRows[] = "sv_head_rows";

QMargins own_frame(const QWidget* w) {
  const QRect inner = w->geometry(), outer = w->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool frameless(const QWidget* w) { return w->windowFlags().testFlag(Qt::FramelessWindowHint); }

// A window's frame where it stands: on the desktop, or in its parent.
QRect outer_rect(const QWidget* w) { return w->isWindow() ? w->frameGeometry() : w->geometry(); }

// The free area a window stands in: its parent's inside for a window inside
// another, else that of the screen at `at` (its own screen off every screen).
QRect free_area(const QWidget* window, QPoint at) {
  if (!window->isWindow()) return window->parentWidget()->rect();
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The open windows with a head in the area `window` opens in.
QList<const QWidget*> neighbours_with_heads(const QWidget* window) {
  const QWidgetList around = window->isWindow()
                                 ? QApplication::topLevelWidgets()
                                 : window->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QList<const QWidget*> found;
  for (const QWidget* w : around)
    if (w != window && w->isVisible() && !w->isMinimized() && w->property(kHeadRows).isValid()) found << w;
  return found;
}

// Its title bar and head.
QRect head_of(const QWidget* w) {
  const QRect outer = outer_rect(w);
  const int title = w->isWindow() ? w->geometry().top() - outer.top() : 0;
  return QRect(outer.topLeft(), QSize(outer.width(), std::min(outer.height(), title + w->property(kHeadRows).toInt())));
}

}  // namespace

void centre_on_screen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

QMargins window_frame(const QWidget* window) {
  if (frameless(window) || window->frameGeometry() != window->geometry()) return own_frame(window);
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !frameless(w) && w->frameGeometry() != w->geometry()) return own_frame(w);
  return {};
}

void move_on_screen(QWidget* window, QPoint at) {
  window->move(at);
  if (!window->isWindow()) return;
  const QRect frame(at, window->size().grownBy(window_frame(window)));
  window->move(kept_inside(frame, free_area(window, at)));
}

void resize_on_screen(QWidget* window, QSize size) {
  window->setFixedSize(size);
  if (!window->isVisible()) return;  // one about to open takes its place as it opens
  const QMargins frame = window->isWindow() ? window_frame(window) : QMargins();
  const QRect outer(outer_rect(window).topLeft(), size.grownBy(frame));
  const QPoint inside = kept_inside(outer, free_area(window, outer.center()));
  if (inside != outer.topLeft()) window->move(inside);
}

void mark_head(QWidget* window, int rows) { window->setProperty(kHeadRows, rows); }

void place_clear_of_others(QWidget* window, std::optional<QPoint> preferred) {
  const QMargins frame = window->isWindow() ? window_frame(window) : QMargins();
  const QSize size = window->size().grownBy(frame);
  const QRect area = free_area(window, preferred.value_or(window->pos()));
  QList<QRect> frames, heads;
  for (const QWidget* w : neighbours_with_heads(window)) {
    frames << outer_rect(w);
    heads << head_of(w);
  }
  const int head = frame.top() + window->property(kHeadRows).toInt();
  // The preferred place is the one place in an area of the window's size.
  if (preferred && clear_place(size, QRect(*preferred, size), heads, head, frames)) return window->move(*preferred);
  std::optional<QPoint> at = clear_place(size, area, frames);
  if (!at) at = clear_place(size, area, heads, head, frames);
  if (!at) at = clear_place(size, area, heads);  // its own head over another's body, in front of it
  window->move(at.value_or(area.topLeft()));
}

}  // namespace sv

#include "platform/ui/screen_centre.h"

#include "platform/side_by_side.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace sv {

namespace {
QMargins own_frame(const QWidget* w) {
  const QRect inner = w->geometry(), outer = w->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool frameless(const QWidget* w) { return w->windowFlags().testFlag(Qt::FramelessWindowHint); }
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
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame(at, window->size().grownBy(window_frame(window)));
  window->move(kept_inside(frame, screen->availableGeometry()));
}

}  // namespace sv

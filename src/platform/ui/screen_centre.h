#pragma once
// Places a window in the middle of the screen it is on.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sv {

inline void centre_on_screen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace sv

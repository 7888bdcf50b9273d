#pragma once
// An instrument window (made with a context and a window host, then loaded)
// open offscreen on a test context, and a probe of what it painted.
#include "platform/sim_window_host.h"
#include "test_context.h"

#include <QImage>
#include <QLineEdit>
#include <QPoint>

namespace sv::test {

template <typename W>
struct WindowFixture {
  TestContext t;
  RecordingWindowHost host;
  W* w = nullptr;

  WindowFixture() = default;
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;
  ~WindowFixture() { delete w; }

  // Makes, loads and shows the window once the test has set the scene up.
  void open() {
    w = new W(t.ctx, host);
    w->load();
    w->show();
  }
};

// Whether the colour shows within `reach` pixels of the point.
inline bool shows_near(const QImage& img, QPoint p, QRgb colour, int reach = 3) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      if (img.rect().contains(q) && (img.pixel(q) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  return false;
}

// Whether a one-line box, as it paints, shows its text from the first character.
inline bool shows_from_start(QLineEdit* field) {
  field->grab();  // the box finds its scroll when it paints
  return field->cursorPositionAt(QPoint(0, field->height() / 2)) == 0;
}

// Whether a one-line box shows all of its text: scrolled to its end, its first character is still in view.
inline bool shows_whole(QLineEdit* field) {
  field->setCursorPosition(static_cast<int>(field->text().size()));
  return shows_from_start(field);
}

}  // namespace sv::test

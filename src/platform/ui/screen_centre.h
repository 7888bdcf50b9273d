#pragma once
// Places a window on its screen: in the middle, or at a stored place kept
// inside the screen's free area; and keeps a window that grows inside that
// area.
#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace sv {

void centre_on_screen(QWidget* window);

// The frame the window system draws round a window: its own once framed,
// else that of a window of ours it has framed already (none before any is).
QMargins window_frame(const QWidget* window);

// Moves a window to a stored place (its frame's top left). A window of its
// own whose place lies past its screen's free area (a place kept on a larger
// screen) comes inside it, frame and all.
void move_on_screen(QWidget* window, QPoint at);

// Gives a window a new fixed size. A shown window that grows past the free
// area it stands in (its screen's, frame and all; its parent's for a window
// inside another) moves back inside as far as it must.
void resize_on_screen(QWidget* window, QSize size);

}  // namespace sv

#pragma once
// Places a window on its screen: in the middle, at a stored place kept
// inside the screen's free area, or, with no place of its own, clear of the
// windows open beside it; and keeps a window that grows inside that area.
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <optional>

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

// The top `rows` of a window's client area (its label bar, its title strip)
// are controls that a window opening beside it leaves uncovered, as it
// leaves its title bar.
void mark_head(QWidget* window, int rows);

// Places a window with no place of its own before it opens, in the free area
// it opens in, among the open windows with a head: at `preferred` when there
// it covers none of their title bars and heads nor one of them its own; else
// where it covers none of them when there is room, else where no title bar
// or head is covered, else where it covers none (its own head over another's
// body, in front of it), else at the area's top left corner.
void place_clear_of_others(QWidget* window, std::optional<QPoint> preferred = std::nullopt);

}  // namespace sv

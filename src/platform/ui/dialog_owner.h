#pragma once
// A window's dialogs belong to it: a box or a file dialog opens over the
// window in use (the one whose button asked for it), and once it closes that
// window is in front and active again, not the main window behind it.
#include <QPointer>
#include <QWidget>

namespace sv {

// The window in use: the open modal dialog, else the active window, else the
// one the last dialog gave the front back to (while the window system makes
// it active again), else `fallback`'s.
QWidget* window_in_use(QWidget* fallback);

// The owner of one box or file dialog, for as long as it is open.
class DialogOwner {
 public:
  explicit DialogOwner(QWidget* fallback) : owner_(window_in_use(fallback)) {}
  // Brings the owner back to the front, active.
  ~DialogOwner();
  DialogOwner(const DialogOwner&) = delete;
  DialogOwner& operator=(const DialogOwner&) = delete;

  QWidget* window() const { return owner_; }

 private:
  QPointer<QWidget> owner_;
};

}  // namespace sv

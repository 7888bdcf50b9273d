#include "platform/ui/select_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace sv {

namespace {

// Lives as the box's child, so it goes with the box.
class SelectAllOnFocus final : public QObject {
 public:
  explicit SelectAllOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Selected once the focus change is over: a mouse click would undo it at once.
    if (watched == edit_ && event->type() == QEvent::FocusIn) QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* edit_;
};

}  // namespace

void select_all_on_focus(QLineEdit* edit) { edit->installEventFilter(new SelectAllOnFocus(edit)); }

}  // namespace sv

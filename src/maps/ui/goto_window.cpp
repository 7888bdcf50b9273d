/*
 * Builds the go-to tool window over the planner and keeps its line edit and GotoPoint's text in
 * step both ways. Typing copies the box into GotoPoint; each button runs one GotoPoint command and
 * then copies GotoPoint's text back into the box when it differs. After either path, Find and Next
 * are enabled as GotoPoint allows.
 */
#include "maps/ui/goto_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/select_on_focus.h"
#include "shared/twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace sv {

namespace {

constexpr int kClientWidthTwips = 3540;
constexpr int kClientHeightTwips = 1245;

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* b = new QPushButton(QLatin1String(text), parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(place);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

GotoWindow::GotoWindow(Context& ctx, MapPlanner& planner, QWidget* planner_window)
    : QWidget(planner_window, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint),
      point_(ctx, planner) {
  setObjectName(QStringLiteral("Goto1"));
  setWindowTitle(QStringLiteral("Go to"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(window_font(11));
  setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips));

  box_ = new QLineEdit(this);
  box_->setObjectName(QStringLiteral("FWAYP"));
  box_->setGeometry(px_rect(75, 90, 3390, 330));
  select_all_on_focus(box_);
  find_ = button(this, "Command1", "Find", px_rect(105, 510, 780, 435));
  next_ = button(this, "Command2", "Next", px_rect(990, 510, 780, 435));
  auto* go = button(this, "Command3", "Go To", px_rect(2235, 525, 1215, 330));
  auto* add = button(this, "Command4", "Add to Plan", px_rect(2235, 855, 1215, 330));

  // Every write of the box is a change, the user's or a search's.
  connect(box_, &QLineEdit::textChanged, this, [this](const QString& t) {
    // The comparison ends the round trip: when a command writes the box from point_.text(),
    // textChanged fires again but the texts already match, so set_text is not called back.
    if (t != point_.text()) point_.set_text(t);
    show_state();
  });
  const auto run = [this](void (GotoPoint::*action)()) {
    return [this, action] {
      (point_.*action)();
      // Writing only on a difference means a command that left the text alone causes no
      // textChanged at all.
      if (box_->text() != point_.text()) box_->setText(point_.text());
      show_state();
    };
  };
  // Return in the box runs Find, the same command as the Find button.
  connect(box_, &QLineEdit::returnPressed, this, run(&GotoPoint::Command1_Click));
  connect(find_, &QPushButton::clicked, this, run(&GotoPoint::Command1_Click));
  connect(next_, &QPushButton::clicked, this, run(&GotoPoint::Command2_Click));
  connect(go, &QPushButton::clicked, this, run(&GotoPoint::Command3_Click));
  connect(add, &QPushButton::clicked, this, run(&GotoPoint::Command4_Click));
  // Sets Find and Next for the starting text before anything is typed.
  show_state();
}

void GotoWindow::show_state() {
  find_->setEnabled(point_.find_enabled());
  next_->setEnabled(point_.next_enabled());
}

}  // namespace sv

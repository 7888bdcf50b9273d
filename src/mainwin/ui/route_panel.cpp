#include "mainwin/ui/route_panel.h"

#include "mainwin/plan_commands.h"
#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "mainwin/waypoint_search.h"
#include "mainwin/ui/plain_button.h"
#include "shared/context.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace sv {

namespace {

const QColor kListBackground(162, 173, 202);

struct ListPlace {
  int left, width;
};
const ListPlace kLists[3] = {{5640, 1935}, {7560, 855}, {8400, 615}};  // top 255, height 2595

struct BoxPlace {
  Zaz::Field field;
  int left, top, width, height;
};
const BoxPlace kBoxes[] = {
    {Zaz::FWP, 5055, 3885, 1455, 270},
    {Zaz::FoundWayp, 6600, 3885, 2310, 270},
    {Zaz::AltHld, 7905, 4350, 975, 285},
    {Zaz::Speed, 7905, 4800, 975, 285},
};

struct ButtonPlace {
  const char* caption;
  int left, top, width, height;
  void (*left_action)(Context&);
  void (*right_action)(Context&);  // null: the right button acts as the left one
};
const ButtonPlace kButtons[] = {
    {"Add", 4920, 270, 600, 360, add_point, nullptr},
    {"Insert", 4920, 690, 600, 360, insert_point, nullptr},
    {"Delete", 4920, 1110, 600, 360, delete_row, nullptr},
    {"Clear", 4920, 1530, 600, 360, clear_route, clear_active_point},
    {"Save", 4920, 1965, 600, 360, [](Context& c) { save_plan(c); }, nullptr},
    {"Send", 4920, 2400, 600, 360, send_route, direct_to},
    {"A/P Update", 5700, 2985, 840, 480, toggle_ap_update, nullptr},
    {"Auto Switch", 6675, 2985, 840, 480, toggle_auto_switch, nullptr},
    {"Load", 7650, 2985, 600, 360, [](Context& c) { load_plan(c); }, nullptr},
    {"Altitude", 7065, 4290, 750, 360, set_altitude, nullptr},
    {"Speed", 7065, 4785, 750, 360, set_speed, nullptr},
};

}  // namespace

RoutePanel::RoutePanel(Context& ctx, WaypointSearch& search, QWidget* window)
    : QObject(window), ctx_(ctx), search_(search) {
  build_lists(window);
  build_boxes(window);
  build_buttons(window);
  build_search(window);
}

void RoutePanel::build_lists(QWidget* window) {
  for (int i = 0; i < 3; ++i) {
    auto* list = new QListWidget(window);
    list->setGeometry(px_rect(kLists[i].left, 255, kLists[i].width, 2595));
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, kListBackground);
    list->setPalette(pal);
    lists_[i] = list;
    // A row picked in any list is the row of all three.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row != ctx_.zaz.selected_row()) ctx_.zaz.select_row(row);
    });
    // The three lists scroll together.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
      for (QListWidget* other : lists_) other->verticalScrollBar()->setValue(top);
    });
  }
  lists_[0]->viewport()->installEventFilter(this);
  connect(&ctx_.zaz, &Zaz::listsChanged, this, &RoutePanel::mirror_lists);
  connect(&ctx_.zaz, &Zaz::selectionChanged, this, &RoutePanel::mirror_selection);
  mirror_lists();
}

void RoutePanel::build_boxes(QWidget* window) {
  Zaz& zaz = ctx_.zaz;
  for (const BoxPlace& b : kBoxes) {
    auto* edit = new QLineEdit(zaz.text(b.field), window);
    edit->setGeometry(px_rect(b.left, b.top, b.width, b.height));
    edit->setReadOnly(b.field == Zaz::FoundWayp);
    edit->installEventFilter(this);
    boxes_.insert(b.field, edit);
    const Zaz::Field field = b.field;
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { ctx_.zaz.set_text(field, text); });
  }
  connect(&zaz, &Zaz::textChanged, this, [this](Zaz::Field f) {
    QLineEdit* edit = boxes_.value(f);
    if (edit && edit->text() != ctx_.zaz.text(f)) edit->setText(ctx_.zaz.text(f));
  });
}

void RoutePanel::build_buttons(QWidget* window) {
  for (const ButtonPlace& b : kButtons) {
    // Two words on two lines, so the wide captions fit their buttons.
    auto* button = new PlainButton(QString(QLatin1String(b.caption)).replace(u' ', u'\n'), window);
    button->setGeometry(px_rect(b.left, b.top, b.width, b.height));
    buttons_.insert(QLatin1String(b.caption), button);
    auto left = b.left_action;
    auto right = b.right_action ? b.right_action : b.left_action;
    connect(button, &QPushButton::clicked, this, [this, left] { left(ctx_); });
    connect(button, &PlainButton::rightClicked, this, [this, right] { right(ctx_); });
  }
}

void RoutePanel::build_search(QWidget* window) {
  auto* find = new PlainButton(QStringLiteral("Find"), window);
  find->setGeometry(px_rect(5055, 4260, 600, 360));
  auto* next = new PlainButton(QStringLiteral("Next"), window);
  next->setGeometry(px_rect(5775, 4260, 600, 360));
  buttons_.insert(QStringLiteral("Find"), find);
  buttons_.insert(QStringLiteral("Next"), next);
  const auto run_find = [this] { search_.Command21_Click(); };
  const auto run_next = [this] {
    if (search_.next_enabled()) search_.Command22_Click();
  };
  connect(find, &QPushButton::clicked, this, run_find);
  connect(find, &PlainButton::rightClicked, this, run_find);
  connect(next, &QPushButton::clicked, this, run_next);
  connect(next, &PlainButton::rightClicked, this, run_next);
  connect(boxes_.value(Zaz::FWP), &QLineEdit::returnPressed, this, run_find);
  const auto mirror = [this, find, next] {
    find->setEnabled(search_.find_picture_enabled());
    next->setEnabled(search_.next_picture_enabled());
  };
  connect(&search_, &WaypointSearch::enabledChanged, this, mirror);
  mirror();
}

void RoutePanel::mirror_lists() {
  const Zaz& zaz = ctx_.zaz;
  const QStringList* sources[3] = {&zaz.WaypLst(), &zaz.AltLst(), &zaz.SpdLst()};
  for (int i = 0; i < 3; ++i) {
    const QSignalBlocker quiet(lists_[i]);
    lists_[i]->clear();
    lists_[i]->addItems(*sources[i]);
  }
  mirror_selection();
}

void RoutePanel::mirror_selection() {
  const int row = ctx_.zaz.selected_row();
  for (QListWidget* list : lists_) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
  }
}

bool RoutePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lists_[0]->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    leave_row_mode(ctx_);
    return true;
  }
  // The entry boxes select their whole text when they take the focus.
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  return QObject::eventFilter(watched, event);
}

}  // namespace sv

/*
 * Builds the three route lists and the four text boxes on the main window at fixed twip positions
 * and keeps them mirrored with the Zaz model in both directions. Picking a row or typing writes to
 * Zaz, and Zaz's listsChanged, selectionChanged and textChanged signals write back to the widgets.
 * The write-back uses signal blockers, or setText, which does not emit textEdited, so it does not
 * loop back into the model. Enter in the search box runs the waypoint search, and a right-button
 * release on the waypoint list leaves row mode.
 */
#include "mainwin/ui/route_panel.h"

#include "mainwin/route_commands.h"
#include "mainwin/waypoint_search.h"
#include "platform/ui/field_text.h"
#include "platform/ui/fonts.h"
#include "platform/ui/name_rows.h"
#include "platform/ui/select_on_focus.h"
#include "shared/context.h"
#include "shared/twips.h"
#include "shared/zaz.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QScrollBar>

namespace sv {

namespace {

const QColor kListBackground(162, 173, 202);

struct ListPlace {
  const char* name;
  int left, width;
};
const ListPlace kLists[3] = {{"WaypLst", 5640, 1935}, {"AltLst", 7560, 855}, {"SpdLst", 8400, 615}};  // top 255, height 2595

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

}  // namespace

RoutePanel::RoutePanel(Context& ctx, WaypointSearch& search, QWidget* window)
    : QObject(window), ctx_(ctx), search_(search) {
  build_lists(window);
  build_boxes(window);
}

void RoutePanel::build_lists(QWidget* window) {
  for (int i = 0; i < 3; ++i) {
    auto* list = new QListWidget(window);
    list->setObjectName(QLatin1String(kLists[i].name));
    list->setGeometry(px_rect(kLists[i].left, 255, kLists[i].width, 2595));
    list->setFont(column_list_font());  // the same in all three, so their rows stay level
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, kListBackground);
    list->setPalette(pal);
    lists_[i] = list;
    // A row picked in any list is the row of all three.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      // The check breaks a loop: select_row leads to selectionChanged, and mirror_selection sets
      // the same row under a blocker, so a row already selected is not sent again.
      if (row != ctx_.zaz.selected_row()) ctx_.zaz.select_row(row);
    });
    // The three lists scroll together.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
      // Setting a bar to the value it already has emits nothing, so the echo from the other two
      // lists stops here instead of recursing.
      for (QListWidget* other : lists_) other->verticalScrollBar()->setValue(top);
    });
  }
  // Only the waypoint list shows names whole and is watched for the right button, which
  // eventFilter turns into leaving row mode.
  show_names_whole(lists_[0]);
  lists_[0]->viewport()->installEventFilter(this);
  connect(&ctx_.zaz, &Zaz::listsChanged, this, &RoutePanel::mirror_lists);
  connect(&ctx_.zaz, &Zaz::selectionChanged, this, &RoutePanel::mirror_selection);
  // Copies the model's current rows in now; the connections above only react to later changes.
  mirror_lists();
}

void RoutePanel::build_boxes(QWidget* window) {
  Zaz& zaz = ctx_.zaz;
  for (const BoxPlace& b : kBoxes) {
    auto* edit = new QLineEdit(zaz.text(b.field), window);
    edit->setObjectName(QLatin1String(QMetaEnum::fromType<Zaz::Field>().valueToKey(b.field)));
    edit->setGeometry(px_rect(b.left, b.top, b.width, b.height));
    // FoundWayp is the search result: being read-only, it is never typed in, so it is written only
    // from the model.
    edit->setReadOnly(b.field == Zaz::FoundWayp);
    select_all_on_focus(edit);
    boxes_.insert(b.field, edit);
    const Zaz::Field field = b.field;
    // textEdited fires only for typing, not for setText, so mirror_box's updates are not written
    // back into the model.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { ctx_.zaz.set_text(field, text); });
  }
  // Enter in the search box is Find.
  connect(boxes_.value(Zaz::FWP), &QLineEdit::returnPressed, this, [this] { search_.Command21_Click(); });
  connect(&zaz, &Zaz::textChanged, this, [this](Zaz::Field f) {
    // Fields without a box here return null from value() and are ignored.
    if (QLineEdit* edit = boxes_.value(f)) mirror_box(f, edit);
  });
  // Only FoundWayp needs this first pass, because the other boxes were created with the model's
  // text.
  mirror_box(Zaz::FoundWayp, boxes_.value(Zaz::FoundWayp));
}

// The found waypoint is a name and its identifier: both show, however long
// the name. A box the user types in is only written when its text changed.
void RoutePanel::mirror_box(int field, QLineEdit* edit) {
  const QString& text = ctx_.zaz.text(Zaz::Field(field));
  if (field == Zaz::FoundWayp) show_name(edit, text);
  else if (edit->text() != text) edit->setText(text);
}

void RoutePanel::mirror_lists() {
  const Zaz& zaz = ctx_.zaz;
  const QStringList* sources[3] = {&zaz.WaypLst(), &zaz.AltLst(), &zaz.SpdLst()};
  for (int i = 0; i < 3; ++i) {
    // The blocker stops clear and addItems from firing currentRowChanged, which would push a reset
    // row into the model before mirror_selection restores it.
    const QSignalBlocker quiet(lists_[i]);
    lists_[i]->clear();
    lists_[i]->addItems(*sources[i]);
  }
  // Clearing dropped the current row, so it is set again from the model.
  mirror_selection();
}

void RoutePanel::mirror_selection() {
  const int row = ctx_.zaz.selected_row();
  for (QListWidget* list : lists_) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
    // With row -1, meaning no selection, any highlight is cleared as well.
    if (row < 0) list->clearSelection();
  }
}

bool RoutePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lists_[0]->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    leave_row_mode(ctx_);
    // Consumed, so the list does not also handle this release.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sv

/*
 * Builds the RorAzi plan editor window as a thin view over a PlanEditor. Controls send user
 * actions to the editor: box edits go through set_text, and buttons go straight to its slots. The
 * editor's signals come back to mirror_rows, mirror_selection, mirror_state and the text handler.
 * These copy its rows, selected row, button state and field texts into the controls, blocking list
 * signals so the copies are not fed back. Buttons are kept by object name and boxes by field,
 * which is how the mirror functions find them.
 */
#include "planning/ui/rorazierate_window.h"

#include "planning/new_navaid.h"
#include "planning/print/plan_print.h"
#include "planning/ui/editor_controls.h"
#include "planning/ui/import_windows.h"
#include "planning/ui/new_navaid_group.h"
#include "planning/ui/sid_star_window.h"
#include "planning/ui/wps_browser_window.h"
#include "planning/ui/wx_builder_group.h"
#include "platform/print/qt_text_printer.h"
#include "platform/ui/fonts.h"
#include "platform/ui/name_rows.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/select_on_focus.h"
#include "platform/ui/whole_frame.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace sv {

RorazierateWindow::RorazierateWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx),
      editor_(ctx) {
  setWindowTitle(QStringLiteral("RorAzi"));
  // The window size, like every control place below, is given in twips.
  setFixedSize(px(9180), px(6150));
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);
  editor_.beep = [] { QApplication::beep(); };
  auto* title = twips_label(this, QStringLiteral("MET-GEN"), 120, 60);
  title->setObjectName(QStringLiteral("Label11"));
  QFont big = title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.5);
  title->setFont(big);
  // The builders run before the first mirror calls below, which look up buttons and boxes these
  // builders create.
  build_search();
  build_plan();
  build_buttons();
  build_auto_generate();
  // The weather group hands its form to the editor through this callback.
  weather_ = new WxBuilderGroup(this, [this](const WxBuilderForm& form) { editor_.attach_weather(form); });
  navaid_ = new NewNavaidGroup(this);
  // Add to Database goes through a free function; the other two buttons add or insert the navaid
  // into the plan as a temporary point.
  connect(navaid_->Command10(), &QPushButton::clicked, this,
          [this] { add_navaid_to_database(ctx_, navaid_->navaid()); });
  connect(navaid_->Command9(), &QPushButton::clicked, this, [this] { editor_.add_temporary(navaid_->navaid()); });
  connect(navaid_->Command23(), &QPushButton::clicked, this,
          [this] { editor_.insert_temporary(navaid_->navaid()); });

  connect(&editor_, &PlanEditor::rowsChanged, this, &RorazierateWindow::mirror_rows);
  connect(&editor_, &PlanEditor::selectionChanged, this, &RorazierateWindow::mirror_selection);
  connect(&editor_, &PlanEditor::stateChanged, this, &RorazierateWindow::mirror_state);
  // A box is rewritten only when its text differs, so a box that already matches, as after the
  // user's own edit, is left alone. setText does not emit textEdited, so this does not loop back
  // into the editor.
  connect(&editor_, &PlanEditor::textChanged, this, [this](PlanEditor::Field f) {
    QLineEdit* edit = boxes_.value(f);
    if (edit && edit->text() != editor_.text(f)) edit->setText(editor_.text(f));
  });
  fit_captions(this);
  // First copy of the editor's rows, selection and button state.
  mirror_rows();
  mirror_state();
  keep_frames_whole(this);
}

RorazierateWindow* RorazierateWindow::open(Context& ctx, QWidget* parent) {
  auto* w = new RorazierateWindow(ctx, parent);
  // Windows opened here free themselves when closed.
  w->setAttribute(Qt::WA_DeleteOnClose);
  centre_on_screen(w);
  w->show();
  return w;
}

RorazierateWindow* RorazierateWindow::show_single(Context& ctx, QWidget* parent) {
  // Only visible direct children of parent count, and parent must not be null; a hidden window is
  // ignored and a new one is opened.
  for (auto* w : parent->findChildren<RorazierateWindow*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) {
      w->showNormal();
      w->raise();
      w->activateWindow();
      return w;
    }
  return open(ctx, parent);
}

// Locked boxes are read-only and send nothing. Editable ones send each user edit, but not
// programmatic changes, to the editor. Every box is registered under its field for the text
// handler.
QLineEdit* RorazierateWindow::add_box(PlanEditor::Field field, const char* name, int left, int top, int width,
                                      bool locked) {
  QLineEdit* edit = twips_box(this, name, left, top, width);
  edit->setText(editor_.text(field));
  edit->setReadOnly(locked);
  if (!locked) {
    select_all_on_focus(edit);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { editor_.set_text(field, text); });
  }
  boxes_.insert(field, edit);
  return edit;
}

QPushButton* RorazierateWindow::add_button(const char* name, const char* caption, int left, int top, int width,
                                           int height) {
  auto* b = new QPushButton(QLatin1String(caption), this);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(px_rect(left, top, width, height));
  // Registered under its object name, the key that mirror_state and build_buttons use to find it
  // again.
  buttons_.insert(QLatin1String(name), b);
  return b;
}

void RorazierateWindow::build_search() {
  QLineEdit* fwp = add_box(PlanEditor::FWP, "FWP", 120, 360, 1620, false);
  add_box(PlanEditor::FWAYP, "FWAYP", 120, 720, 3060, true);
  connect(add_button("Command7", "Find", 1800, 345, 660, 315), &QPushButton::clicked, &editor_, &PlanEditor::find);
  connect(add_button("Command8", "Next", 2520, 345, 660, 315), &QPushButton::clicked, &editor_,
          &PlanEditor::find_next);
  // Enter in the search box runs the same find as the Find button.
  connect(fwp, &QLineEdit::returnPressed, &editor_, &PlanEditor::find);

  connect(add_button("Command12", "Set as Depart.", 120, 1080, 1500, 315), &QPushButton::clicked, &editor_,
          &PlanEditor::set_depart);
  connect(add_button("Command13", "Set as Arrival", 1680, 1080, 1500, 315), &QPushButton::clicked, &editor_,
          &PlanEditor::set_arrival);
  add_box(PlanEditor::Depart, "Depart", 120, 1440, 1500, true);
  add_box(PlanEditor::Arrive, "Arrive", 1680, 1440, 1500, true);

  twips_label(this, QStringLiteral("Altitude"), 3300, 300);
  add_box(PlanEditor::AltHld, "AltHld", 3300, 540, 1200, false);
  twips_label(this, QStringLiteral("Speed"), 3300, 840);
  add_box(PlanEditor::Speed, "Speed", 3300, 1080, 1200, false);
  connect(add_button("Command19", "Modify ALT", 3300, 1440, 1200, 315), &QPushButton::clicked, &editor_,
          &PlanEditor::modify_alt);
  connect(add_button("Command21", "Modify Speed", 3300, 1800, 1200, 315), &QPushButton::clicked, &editor_,
          &PlanEditor::modify_speed);
}

void RorazierateWindow::build_plan() {
  // The spaces set the column titles above the three lists.
  auto* header = twips_label(this, QStringLiteral("             Waypoint               Altitude   Speed"), 120, 2160);
  header->setObjectName(QStringLiteral("Label31"));
  const struct {
    const char* name;
    int left, width;
  } places[3] = {{"FltPlnLst", 120, 2040}, {"AltLst", 2160, 900}, {"SpdLst", 3060, 720}};
  for (int i = 0; i < 3; ++i) {
    auto* list = new QListWidget(this);
    list->setObjectName(QLatin1String(places[i].name));
    list->setGeometry(px_rect(places[i].left, 2400, places[i].width, 3000));
    list->setFont(column_list_font());  // the same in all three, so their rows stay level
    lists_[i] = list;
    // A row picked in any list is the row of all three, and they scroll together.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      // The check keeps a row the editor already holds from being sent back to it.
      if (row != editor_.selected_row()) editor_.select_row(row);
    });
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
      // Setting the other scroll bars emits again, but a scroll bar already at that value emits
      // nothing, so the echo stops.
      for (QListWidget* other : lists_) other->verticalScrollBar()->setValue(top);
    });
  }
  show_names_whole(lists_[0]);
}

void RorazierateWindow::build_buttons() {
  // Entries with no action (Sd/Sr, Save, Load) are wired just below.
  const struct {
    const char* name;
    const char* caption;
    void (PlanEditor::*action)();
  } editing[] = {{"Command1", "Add", &PlanEditor::add},         {"Command3", "Insert", &PlanEditor::insert},
                 {"Command11", "Rep.", &PlanEditor::replace},   {"Command2", "Delete", &PlanEditor::remove},
                 {"Command18", "Clear", &PlanEditor::clear},    {"Command25", "Sd/Sr", nullptr},
                 {"Command26", kSwapOut, &PlanEditor::swap_ends}, {"Command5", "Save", nullptr},
                 {"Command6", "Load", nullptr}};
  // The nine buttons step down by 330 twips from 2400, so the last starts at 5040 and ends at
  // 5340, above the bottom row at 5640.
  int top = 2400;
  for (const auto& e : editing) {
    QPushButton* b = add_button(e.name, e.caption, 3840, top, 720, 300);
    if (e.action) connect(b, &QPushButton::clicked, &editor_, e.action);
    top += 330;
  }
  connect(button(QStringLiteral("Command25")), &QPushButton::clicked, this, &RorazierateWindow::Command25_Click);
  connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, [this] { editor_.save(); });
  connect(button(QStringLiteral("Command6")), &QPushButton::clicked, this, [this] { editor_.load(); });

  // The bottom row. The career windows are reached through a hook.
  connect(add_button("Command24", "Print Plan", 120, 5640, 1380, 360), &QPushButton::clicked, this, [this] {
    QtTextPrinter printer(true);
    print_plan(ctx_, editor_, printer);
  });
  connect(add_button("Command16", "New", 1620, 5640, 1380, 360), &QPushButton::clicked, this,
          &RorazierateWindow::Command16_Click);
  connect(add_button("Command22", "Database", 3120, 5640, 1380, 360), &QPushButton::clicked, this, [this] {
    // Given this window's parent, so the browser, like the import chooser, stays open when this
    // window closes.
    auto* browser = new WpsBrowserWindow(ctx_, parentWidget());
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->show();
  });
  connect(add_button("Command20", "Career", 4620, 5640, 1380, 360), &QPushButton::clicked, this,
          [this] { ctx_.hooks.show_career(); });
  connect(add_button("Command17", "Import ", 6120, 5640, 1380, 360), &QPushButton::clicked, this, [this] {
    (new ImportChooser(ctx_, parentWidget()))->show();
  });
  connect(add_button("Command15", "Exit", 7620, 5640, 1380, 360), &QPushButton::clicked, this,
          &RorazierateWindow::Command15_Click);
}

void RorazierateWindow::build_auto_generate() {
  const struct {
    const char* name;
    const char* caption;
    int left, width;
    bool ticked;
  } checks[] = {{"ChkVOR", "VOR's", 4680, 900, true}, {"ChkNDB", "NDB's", 5640, 900, false},
                {"ChkWAY", "Waypoints", 6600, 1200, false}};
  QCheckBox* boxes[3] = {};
  for (int i = 0; i < 3; ++i) {
    boxes[i] = new QCheckBox(QLatin1String(checks[i].caption), this);
    boxes[i]->setObjectName(QLatin1String(checks[i].name));
    boxes[i]->setChecked(checks[i].ticked);
    boxes[i]->setGeometry(px_rect(checks[i].left, 120, checks[i].width, 255));
  }
  // The lambda copies the array of pointers, so it still works after this function returns.
  const auto types = [this, boxes] {
    editor_.set_route_types({boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()});
  };
  for (QCheckBox* box : boxes) connect(box, &QCheckBox::toggled, this, types);
  // Run once so the editor starts with the initial ticks: VOR's on, the others off.
  types();
  twips_label(this, QStringLiteral("Approx Dist."), 4680, 450);
  add_box(PlanEditor::WDST, "WDST", 5760, 420, 600, false);
  connect(add_button("Command4", "Auto-Generate", 6480, 400, 1400, 330), &QPushButton::clicked, &editor_,
          &PlanEditor::auto_generate);
}

void RorazierateWindow::mirror_rows() {
  const PlanRows& rows = editor_.rows();
  const QStringList* sources[3] = {&rows.FltPlnLst(), &rows.AltLst(), &rows.SpdLst()};
  for (int i = 0; i < 3; ++i) {
    // Blocking the list keeps clear and addItems from sending row changes to the editor; the
    // scroll position is restored after refilling.
    const QSignalBlocker quiet(lists_[i]);
    const int top = lists_[i]->verticalScrollBar()->value();
    lists_[i]->clear();
    lists_[i]->addItems(*sources[i]);
    lists_[i]->verticalScrollBar()->setValue(top);
  }
  // Refilling dropped the current row, so the editor's selection is applied again.
  mirror_selection();
}

void RorazierateWindow::mirror_selection() {
  const int row = editor_.selected_row();
  for (QListWidget* list : lists_) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
    // A row of -1 leaves no current item, and the selection is cleared as well.
    if (row < 0) list->clearSelection();
  }
}

void RorazierateWindow::mirror_state() {
  // Next and both Set buttons follow next_enabled, while Find has its own flag.
  button(QStringLiteral("Command7"))->setEnabled(editor_.find_enabled());
  for (const char* name : {"Command8", "Command12", "Command13"})
    button(QLatin1String(name))->setEnabled(editor_.next_enabled());
  button(QStringLiteral("Command26"))->setText(editor_.swap_caption());
  // The editor can disable the whole window.
  setEnabled(editor_.enabled());
}

void RorazierateWindow::Command15_Click() {
  // The editor decides whether leaving is allowed.
  if (editor_.may_exit()) close();
}

void RorazierateWindow::Command16_Click() {
  if (!editor_.confirm_new()) return;
  // The new window opens under the same parent and is announced through renewed before this one
  // closes.
  RorazierateWindow* fresh = open(ctx_, parentWidget());
  emit renewed(fresh);
  close();
}

void RorazierateWindow::Command25_Click() {
  // Modal: exec returns once the dialog closes, and the chosen kind goes to the editor's
  // insert_sid_star.
  SidStarWindow window([this](SidStarKind kind) { editor_.insert_sid_star(kind); }, this);
  window.exec();
}

}  // namespace sv

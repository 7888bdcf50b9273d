/*
 * Builds the Settings dialog in code as three columns of named controls, found again by name
 * through control_as, so the reactions, load() and form() all work by control name. Construction
 * order matters: build() makes the controls, connect_reactions() wires them, load() fills them and
 * clears settings_touched_, then the size is fixed. Saving goes through save_settings on the
 * form() snapshot. An event filter tracks mouse presses so some reactions run only for real mouse
 * clicks, selects text on focus, and checks the descent boxes when they lose focus.
 */
#include "mainwin/ui/parm_maint_window.h"

#include "gpsatc/career_file.h"
#include "gpsatc/ui/signin_window.h"
#include "mainwin/panel_install.h"
#include "mainwin/settings_actions.h"
#include "platform/message_box.h"
#include "platform/file_dialog.h"
#include "platform/ui/control_row.h"
#include "platform/ui/screen_centre.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace sv {

namespace {

// Text boxes whose whole content is selected when they take the focus.
const char* const kSelectAllBoxes[] = {"sd", "tp", "ts", "uv", "mx_turb"};
// The "Database Access" options by the Wayp value each sets.
const char* const kRegionOptions[] = {"Option3", "Option4", "Option5", "Option7"};
// The "Unit of Measure" options and the UOM text each sets.
const std::pair<const char*, const char*> kUnitOptions[] = {{"Option1", "U"}, {"Option2", "M"}, {"Option6", "F"}};

struct CheckCaption {
  const char* name;
  const char* caption;
};
// The check boxes of the middle column, top to bottom.
const CheckCaption kSwitches[] = {
    {"Check1", "Winds Enabled"},     {"Check2", "Auto-Activate FS98"}, {"Check3", "Use Special GPS"},
    {"Check4", "ATC Career Mode"},   {"Check5", "Quick Send"},         {"Check6", "EFIS Cover Visible"},
    {"Check7", "Auto Roger"},        {"Check8", "Fast Scroll"},        {"Check9", "Use Special EFIS"},
    {"Check12", "Use Panel EFIS"},   {"Check13", "Wind Calculations"}, {"Check15", "Use Smart Switching"},
    {"Check10", "Auto Radio"},
};

// The form's text and check boxes under their control names: one table for
// load() and form(), so a box is read back wherever it is filled.
template <typename Form>
auto text_boxes(Form& f) {
  // The template serves both the const SettingsForm in load() and the mutable one in form(),
  // giving const or non-const member pointers.
  return std::array{std::pair{"sd", &f.sd},       std::pair{"tp", &f.tp},       std::pair{"ts", &f.ts},
                    std::pair{"uv", &f.uv},       std::pair{"mx_turb", &f.mx_turb},
                    std::pair{"Text2", &f.Text2}, std::pair{"Text3", &f.Text3},
                    std::pair{"Text1", &f.Text1}, std::pair{"Text7", &f.Text7}};
}
template <typename Form>
auto check_boxes(Form& f) {
  // Check11 and Check14 sit in the Database and Gauge groups rather than in kSwitches, yet are
  // read and written with the rest here.
  return std::array{std::pair{"Check1", &f.Check1},   std::pair{"Check2", &f.Check2},
                    std::pair{"Check3", &f.Check3},   std::pair{"Check14", &f.Check14},
                    std::pair{"Check4", &f.Check4},   std::pair{"Check5", &f.Check5},
                    std::pair{"Check6", &f.Check6},   std::pair{"Check7", &f.Check7},
                    std::pair{"Check8", &f.Check8},   std::pair{"Check9", &f.Check9},
                    std::pair{"Check12", &f.Check12}, std::pair{"Check10", &f.Check10},
                    std::pair{"Check13", &f.Check13}, std::pair{"Check15", &f.Check15},
                    std::pair{"Check11", &f.Check11}};
}

// A focus loss counts only when focus moves to another control; losing it because the window
// deactivated or a popup opened does not, so switching applications or showing a message box
// triggers no check.
bool lost_to_another_control(const QEvent* event) {
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// One of the window's columns: its controls stacked without a margin of their own.
QVBoxLayout* add_column(QHBoxLayout* columns) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  columns->addWidget(column, 0, Qt::AlignTop);
  return layout;
}

}  // namespace

ParmMaintWindow::ParmMaintWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ctx_(ctx) {
  setWindowTitle(QStringLiteral("Settings"));
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  connect_reactions();
  load();
  // Fixed to the finished layout's preferred size, so the window cannot be resized.
  setFixedSize(sizeHint());
  centre_on_screen(this);
}

QLineEdit* ParmMaintWindow::edit(const QString& name) const { return control_as<QLineEdit>(name); }
QCheckBox* ParmMaintWindow::check(const QString& name) const { return control_as<QCheckBox>(name); }
QRadioButton* ParmMaintWindow::option(const QString& name) const { return control_as<QRadioButton>(name); }

void ParmMaintWindow::build() {
  auto* close = add(QStringLiteral("Command1"), new QPushButton(QStringLiteral("Close")));
  auto* save = add(QStringLiteral("save_parms"), new QPushButton(QStringLiteral("Save")));
  auto* columns = new QHBoxLayout;
  build_numbers(add_column(columns));
  build_switches(add_column(columns));
  build_access(add_column(columns));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(control_row({save, close}, RowAlign::Right));
  // Close comes first in the tab order, so it has the focus when the window opens.
  setTabOrder(close, edit(QStringLiteral("sd")));
  close->setFocus();
  // Its filter sees Close losing the focus, which is what marks the settings as touched.
  close->installEventFilter(this);
}

void ParmMaintWindow::build_numbers(QVBoxLayout* layout) {
  auto* form = new QFormLayout;
  const std::pair<const char*, const char*> rows[] = {
      {"sd", "Waypoint Switching Distance"},
      {"tp", "SV98 Transition Periods"},
      {"ts", "SV98 Transition Seconds"},
      {"tt", "Periods X Seconds = total transition time:"},
      {"uv", "Maximum Visibility:"},
      {"mx_turb", "Max Turbulence (0 to 255)"},
  };
  // Each row's box is registered under its name; tt is disabled and shows the product that
  // connect_reactions fills from tp and ts.
  for (auto [name, caption] : rows) {
    auto* box = add(QLatin1String(name), new QLineEdit);
    box->setFixedWidth(70);
    form->addRow(QLatin1String(caption), box);
  }
  edit(QStringLiteral("tt"))->setEnabled(false);
  layout->addLayout(form);

  auto* units = new QGroupBox(QStringLiteral("Unit of Measure"));
  auto* unit_layout = new QHBoxLayout(units);
  // U.S. starts selected; load() moves the choice according to the UOM text.
  add(QStringLiteral("Option1"), new QRadioButton(QStringLiteral("U.S.")))->setChecked(true);
  add(QStringLiteral("Option2"), new QRadioButton(QStringLiteral("Metric")));
  add(QStringLiteral("Option6"), new QRadioButton(QStringLiteral("Metric (Feet)")));
  for (auto [name, uom] : kUnitOptions) unit_layout->addWidget(option(QLatin1String(name)));
  // Hidden box holding the unit letter; the unit radio buttons write it and form() reads it back.
  uom_ = add(QStringLiteral("UOM"), new QLineEdit(units));
  uom_->setVisible(false);
  layout->addWidget(units);

  auto* descent = new QGroupBox(QStringLiteral("Descent Rate/Target Minutes Before Waypoint"));
  auto* descent_layout = new QHBoxLayout(descent);
  descent_layout->addWidget(new QLabel(QStringLiteral("Descend at")));
  descent_layout->addWidget(add(QStringLiteral("Text2"), new QLineEdit));
  descent_layout->addWidget(new QLabel(QStringLiteral("at")));
  descent_layout->addWidget(add(QStringLiteral("Text3"), new QLineEdit));
  descent_layout->addWidget(new QLabel(QStringLiteral("minutes.")));
  edit(QStringLiteral("Text2"))->setFixedWidth(60);
  edit(QStringLiteral("Text3"))->setFixedWidth(40);
  layout->addWidget(descent);
}

void ParmMaintWindow::build_switches(QVBoxLayout* layout) {
  for (const CheckCaption& c : kSwitches)
    layout->addWidget(add(QLatin1String(c.name), new QCheckBox(QLatin1String(c.caption))));
  // Design states: these start checked, the others unchecked.
  for (const char* name : {"Check1", "Check2", "Check3", "Check4", "Check6", "Check13", "Check15"})
    check(QLatin1String(name))->setChecked(true);
  // Nav1 and Nav2 get their own QButtonGroup so they switch only between each other; Check10
  // enables or disables them.
  auto* radios = new QHBoxLayout;
  radios->setContentsMargins(20, 0, 0, 0);
  auto* nav = new QButtonGroup(layout->parentWidget());
  for (auto [name, caption] : {std::pair{"Option8", "Nav1"}, std::pair{"Option9", "Nav2"}}) {
    auto* radio = add(QLatin1String(name), new QRadioButton(QLatin1String(caption)));
    nav->addButton(radio);
    radios->addWidget(radio);
  }
  option(QStringLiteral("Option8"))->setChecked(true);
  layout->addLayout(radios);
}

void ParmMaintWindow::build_access(QVBoxLayout* layout) {
  auto* database = new QGroupBox(QStringLiteral("Database Access"));
  auto* db_layout = new QVBoxLayout(database);
  auto* regions = new QButtonGroup(database);
  // Same order as kRegionOptions, so index i is also the Wayp value; index 3, None, disables the
  // custom-file controls.
  const char* captions[] = {"Americas", "Europe-Other", "All", "None"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = add(QLatin1String(kRegionOptions[i]), new QRadioButton(QLatin1String(captions[i])));
    regions->addButton(radio);
    db_layout->addWidget(radio);
  }
  db_layout->addWidget(add(QStringLiteral("Check11"), new QCheckBox(QStringLiteral("Custom File in use"))));
  auto* file = add(QStringLiteral("Text1"), new QLineEdit);
  // Read-only: the name is filled by choosing a pattern file through Check11.
  file->setReadOnly(true);
  db_layout->addWidget(file);
  layout->addWidget(database);

  auto* gauge = new QGroupBox(QStringLiteral("Gauge Access"));
  auto* gauge_layout = new QVBoxLayout(gauge);
  gauge_layout->addWidget(add(QStringLiteral("Check14"), new QCheckBox(QStringLiteral("GPS Gauge On"))));
  auto* size_row = new QHBoxLayout;
  size_row->addWidget(new QLabel(QStringLiteral("Size")));
  size_row->addWidget(add(QStringLiteral("Text7"), new QLineEdit));
  edit(QStringLiteral("Text7"))->setFixedWidth(60);
  size_row->addStretch();
  gauge_layout->addLayout(size_row);
  gauge_layout->addWidget(add(QStringLiteral("Command2"), new QPushButton(QStringLiteral("Add to Panel.cfg"))));
  layout->addWidget(gauge);

  layout->addWidget(add(QStringLiteral("Command3"), new QPushButton(QStringLiteral("Customize Weather"))));
}

// Runs the reaction only when the click follows a mouse press on this same button seen by the
// filter; a key press clears mouse_pressed_, so keyboard toggles skip it. mouse_pressed_ is reset
// before the reaction runs.
void ParmMaintWindow::on_mouse_click(QAbstractButton* button, std::function<void()> reaction) {
  button->installEventFilter(this);
  connect(button, &QAbstractButton::clicked, this, [this, button, reaction = std::move(reaction)] {
    if (mouse_pressed_ != button) return;
    mouse_pressed_ = nullptr;
    reaction();
  });
}

void ParmMaintWindow::connect_reactions() {
  const auto save = [this] { save_parms_Click(); };
  // These filters give select-all on focus and, for Text2 and Text3, the checks on leaving.
  for (const char* name : kSelectAllBoxes) edit(QLatin1String(name))->installEventFilter(this);
  for (const char* name : {"Text2", "Text3"}) edit(QLatin1String(name))->installEventFilter(this);

  // Runs on every edit of tp or ts; with either empty, tt keeps its last text, and when
  // transition_total gives no value tt is cleared.
  const auto total = [this] {
    const QString tp = edit(QStringLiteral("tp"))->text();
    const QString ts = edit(QStringLiteral("ts"))->text();
    if (tp.isEmpty() || ts.isEmpty()) return;
    edit(QStringLiteral("tt"))->setText(transition_total(tp, ts).value_or(QString()));
  };
  connect(edit(QStringLiteral("tp")), &QLineEdit::textChanged, this, total);
  connect(edit(QStringLiteral("ts")), &QLineEdit::textChanged, this, total);

  // Only the button being switched on writes its letter, so the other button's toggled(false)
  // leaves UOM alone.
  for (auto [name, uom] : kUnitOptions)
    connect(option(QLatin1String(name)), &QRadioButton::toggled, this, [this, uom = uom](bool on) {
      if (on) uom_->setText(QLatin1String(uom));
    });

  // Nav1 and Nav2 follow Check10 here; load() disables them instead when AutoF is 0.
  connect(check(QStringLiteral("Check10")), &QCheckBox::toggled, this, [this](bool on) {
    option(QStringLiteral("Option8"))->setEnabled(on);
    option(QStringLiteral("Option9"))->setEnabled(on);
  });

  // Special GPS and career mode exclude each other: checking Check3 by mouse clears Check4, and
  // career_released clears Check3.
  on_mouse_click(check(QStringLiteral("Check3")), [this] {
    if (check(QStringLiteral("Check3"))->isChecked()) check(QStringLiteral("Check4"))->setChecked(false);
  });
  // Special EFIS and Panel EFIS exclude each other the same way, again only on mouse clicks.
  for (auto [mine, other] : {std::pair{"Check9", "Check12"}, std::pair{"Check12", "Check9"}})
    on_mouse_click(check(QLatin1String(mine)), [this, mine = mine, other = other] {
      if (check(QLatin1String(mine))->isChecked()) check(QLatin1String(other))->setChecked(false);
    });
  on_mouse_click(check(QStringLiteral("Check4")), [this] { career_released(); });

  for (int i = 0; i < 4; ++i) {
    QRadioButton* radio = option(QLatin1String(kRegionOptions[i]));
    // toggled also fires for load() and keyboard changes, so Wayp and the custom-file controls
    // follow the selection at once; the mouse-only reaction below is separate.
    connect(radio, &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      ctx_.state.parms.Wayp = static_cast<int16_t>(i);
      set_region_enabled(i != 3);
    });
    // region_option_released also receives save_parms_Click wrapped as a callback.
    on_mouse_click(radio, [this, i, save] { region_option_released(ctx_, i, save); });
  }
  connect(check(QStringLiteral("Check11")), &QCheckBox::toggled, this, [this](bool on) {
    // The isVisible test keeps load() from opening the file dialog while it fills the form before
    // the window shows.
    if (isVisible()) custom_file_clicked(on);
  });

  connect(control_as<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          [this] { install_panel_gauge(ctx_, edit(QStringLiteral("Text7"))->text()); });
  connect(control_as<QPushButton>(QStringLiteral("Command3")), &QPushButton::clicked, this,
          [this] { ctx_.hooks.show_CustomWx(); });
  connect(control_as<QPushButton>(QStringLiteral("save_parms")), &QPushButton::clicked, this,
          &ParmMaintWindow::save_parms_Click);
  connect(control_as<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          &ParmMaintWindow::Command1_Click);
}

// Setting check boxes and radio buttons here fires their toggled reactions too; settings_touched_
// is cleared at the end so a freshly loaded window closes without asking.
void ParmMaintWindow::load() {
  const Parms& p = ctx_.state.parms;
  const SettingsForm f = load_settings_form(ctx_.state.parms);
  for (auto [name, text] : text_boxes(f)) edit(QLatin1String(name))->setText(*text);
  uom_->setText(f.UOM);
  // Any UOM other than M or F leaves U.S., the build-time default, selected.
  if (f.UOM == u"M") option(QStringLiteral("Option2"))->setChecked(true);
  else if (f.UOM == u"F") option(QStringLiteral("Option6"))->setChecked(true);
  for (auto [name, on] : check_boxes(f)) check(QLatin1String(name))->setChecked(*on);
  if (p.AutoF == 0)
    for (const char* name : {"Option8", "Option9"}) option(QLatin1String(name))->setEnabled(false);
  option(f.nav2 ? QStringLiteral("Option9") : QStringLiteral("Option8"))->setChecked(true);
  // A wayp outside 0..3 leaves every region option unchecked.
  if (f.wayp >= 0 && f.wayp <= 3) option(QLatin1String(kRegionOptions[f.wayp]))->setChecked(true);
  settings_touched_ = false;
}

SettingsForm ParmMaintWindow::form() const {
  SettingsForm f;
  for (auto [name, text] : text_boxes(f)) *text = edit(QLatin1String(name))->text();
  f.UOM = uom_->text();
  for (auto [name, on] : check_boxes(f)) *on = check(QLatin1String(name))->isChecked();
  f.nav2 = option(QStringLiteral("Option9"))->isChecked();
  // Stays -1 when no region option is checked.
  f.wayp = -1;
  for (int i = 0; i < 4; ++i)
    if (option(QLatin1String(kRegionOptions[i]))->isChecked()) f.wayp = i;
  return f;
}

void ParmMaintWindow::set_region_enabled(bool on) {
  edit(QStringLiteral("Text1"))->setEnabled(on);
  check(QStringLiteral("Check11"))->setEnabled(on);
}

// Unchecking clears the file name; checking asks for a .ptn file and passes apply_region_file
// callbacks that show the name in Text1 and save the settings. A cancelled dialog leaves the box
// checked and Text1 as it was.
void ParmMaintWindow::custom_file_clicked(bool checked) {
  if (!checked) {
    edit(QStringLiteral("Text1"))->clear();
    return;
  }
  const auto path = ctx_.files.open_file(ctx_.folder.dir(), QStringLiteral("Pattern File (*.ptn)|*.ptn"));
  if (!path) return;
  apply_region_file(
      ctx_, *path, [this](const QString& name) { edit(QStringLiteral("Text1"))->setText(name); },
      [this] { save_parms_Click(); });
}

// Without a readable career file the sign-in window runs modally instead; only with the file
// present and the box checked is Check3 cleared and the career mask asked for.
void ParmMaintWindow::career_released() {
  QCheckBox* career = check(QStringLiteral("Check4"));
  if (!career_file_readable(ctx_.folder)) {
    SigninWindow signin(ctx_, this);
    signin.exec();
    // Whatever the box showed, closing the sign-in leaves career mode off.
    career->setChecked(false);
    return;
  }
  if (!career->isChecked()) return;
  check(QStringLiteral("Check3"))->setChecked(false);
  ask_career_mask(ctx_);
}

// Shows kDescendInvalid and puts the focus back on Text2 when descend_ok rejects its text.
bool ParmMaintWindow::leave_descend() {
  if (descend_ok(edit(QStringLiteral("Text2"))->text())) return true;
  ctx_.box.show(QLatin1String(kDescendInvalid), QLatin1String(kAppTitle), Buttons::Ok);
  edit(QStringLiteral("Text2"))->setFocus();
  return false;
}

// The same check for Text3, against minutes_ok.
bool ParmMaintWindow::leave_minutes() {
  if (minutes_ok(edit(QStringLiteral("Text3"))->text())) return true;
  ctx_.box.show(QLatin1String(kMinutesInvalid), QLatin1String(kAppTitle), Buttons::Ok);
  edit(QStringLiteral("Text3"))->setFocus();
  return false;
}

// Closes only on a successful save; otherwise the focus goes to the box save_settings names, when
// it names one that exists.
void ParmMaintWindow::save_parms_Click() {
  const SaveOutcome outcome = save_settings(form(), ctx_);
  if (outcome.saved) {
    // Setting closing_ first lets closeEvent accept without asking and makes the focus-out
    // handling ignore the close.
    closing_ = true;
    close();
  } else if (outcome.bad_box) {
    if (QWidget* box = control(outcome.bad_box->control)) box->setFocus();
  }
}

// The answer is also stored in MsgAnswer; No is the default button.
bool ParmMaintWindow::may_close() {
  if (!settings_touched_) return true;
  const int answer = ctx_.box.show(QStringLiteral("Are you sure you want to exit without saving the parameters?"),
                                   QStringLiteral("Parameters"), Buttons::YesNo, {Icon::Question, kNo});
  ctx_.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  return answer == kYes;
}

void ParmMaintWindow::Command1_Click() {
  if (!may_close()) return;
  closing_ = true;
  close();
}

// Escape acts as the Close button.
void ParmMaintWindow::reject() {
  // closing_ keeps a close that has already started from asking a second time.
  if (!closing_) Command1_Click();
}

// The title bar's close box asks as the Close button does.
void ParmMaintWindow::closeEvent(QCloseEvent* event) {
  // Once closing_ is true it stays true, so a confirmed close is not asked again.
  closing_ = closing_ || may_close();
  event->setAccepted(closing_);
}

bool ParmMaintWindow::eventFilter(QObject* watched, QEvent* event) {
  const QString name = watched->objectName();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A press on Special GPS is swallowed while the GPS window is open, so the box never changes
      // and mouse_pressed_ is not set.
      if (name == u"Check3" && ctx_.state.windows.GpsOpen == 1) {
        ctx_.box.show(QLatin1String(kGpsMustClose), QLatin1String(kAppTitle), Buttons::Ok, {Icon::Exclamation});
        return true;
      }
      mouse_pressed_ = watched;
      break;
    // Any key press cancels the pending mouse click, so a space-bar toggle does not run a
    // mouse-only reaction.
    case QEvent::KeyPress: mouse_pressed_ = nullptr; break;
    case QEvent::FocusIn:
      for (const char* box : kSelectAllBoxes)
        if (name == QLatin1String(box))
          QTimer::singleShot(0, watched, [edit = static_cast<QLineEdit*>(watched)] { edit->selectAll(); });
      break;
    case QEvent::FocusOut:
      if (!lost_to_another_control(event) || closing_) break;
      // Close losing the focus to another control marks the form as touched, so the exit question
      // appears only after the user has moved away from Close.
      if (name == u"Command1") settings_touched_ = true;
      // Checked once the focus has settled, so the message box does not fight the focus change.
      if (name == u"Text2") QTimer::singleShot(0, this, [this] { if (isVisible()) leave_descend(); });
      if (name == u"Text3") QTimer::singleShot(0, this, [this] { if (isVisible()) leave_minutes(); });
      break;
    default: break;
  }
  // Events pass on, apart from the swallowed Check3 press.
  return QDialog::eventFilter(watched, event);
}

}  // namespace sv

/*
 * Runs the Define Database Load Region dialog. The four bound frames and four include boxes are
 * read into a RegionForm by form() and written from one by set_form(). The program state's region
 * becomes a form through form_from and turns back through region_from. Saving a pattern and
 * pressing Load Waypoints Now both hide the dialog and start a one-second timer. Its handler calls
 * the Load_Waypoints hook and then closes the dialog, so the reload runs after the dialog is gone
 * from view.
 */
#include "planning/ui/region_window.h"

#include "planning/plan_file.h"
#include "planning/region_file.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/ui/whole_frame.h"
#include "shared/context.h"
#include "shared/hooks.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sv {

namespace {

const QString kPatternFilter = QStringLiteral("Pattern File (*.ptn)|*.ptn");

// The %1 is filled with ninety spaces, which push the warning and the instructions apart in the
// wrapped label.
const QString kInstructions = QStringLiteral(
    "Waypoints that are outside the the 4 points entered will be excluded from memory.%1"
    "Instructions: Enter north, south, east, and west points. Use positive numbers only and specify North or West "
    "as On or Off (Off will specify a South or East setting). Also specify whether the area to be excluded is "
    "Greater or Less than the number entered. Do remember to use only positive numbers and have negative numbers "
    "be represented by the North/West settings.")
                                  .arg(QString(90, u' '));

}  // namespace

RegionWindow::RegionWindow(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), timer1_(ctx.clock.make_timer()) {
  // Stopped at once, so it fires only after save_pattern or load_waypoints_now starts it.
  timer1_->stop();
  timer1_->on_timeout = [this] { Timer1_Timer(); };
  build();
  set_form(form_from(ctx.state.region));
  set_label2(ctx.state.parms.CustomDB);
  keep_frames_whole(this);
}

RegionWindow::~RegionWindow() = default;

void RegionWindow::build() {
  setWindowTitle(QStringLiteral("Define Database Load Region"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(kInstructions, this);
  text->setWordWrap(true);
  layout->addWidget(text);

  auto* bounds = new QGridLayout;
  // Each frame gets its own QButtonGroup, so More and Less exclude each other within one bound
  // only; the degrees box holds at most max_len characters.
  const auto make_bound = [this, bounds](BoundControls& c, const QString& title, const QString& hemi, int max_len,
                                         int col) {
    auto* frame = new QGroupBox(title, this);
    auto* grid = new QVBoxLayout(frame);
    c.degrees = new QLineEdit(frame);
    c.degrees->setMaxLength(max_len);
    c.more = new QRadioButton(QStringLiteral("More"), frame);
    c.less = new QRadioButton(QStringLiteral("Less"), frame);
    c.hemisphere = new QCheckBox(hemi, frame);
    auto* group = new QButtonGroup(frame);
    group->addButton(c.more);
    group->addButton(c.less);
    for (QWidget* w : {static_cast<QWidget*>(c.degrees), static_cast<QWidget*>(c.more),
                       static_cast<QWidget*>(c.less), static_cast<QWidget*>(c.hemisphere)})
      grid->addWidget(w);
    bounds->addWidget(frame, 0, col);
  };
  // Longitudes take three characters and latitudes two; East and South reuse the West and North
  // check boxes, because unticked stands for the other hemisphere.
  make_bound(west_, QStringLiteral("West"), QStringLiteral("West"), 3, 0);
  make_bound(east_, QStringLiteral("East"), QStringLiteral("West"), 3, 1);
  make_bound(north_, QStringLiteral("North"), QStringLiteral("North"), 2, 2);
  make_bound(south_, QStringLiteral("South"), QStringLiteral("North"), 2, 3);
  layout->addLayout(bounds);

  auto* include = new QGroupBox(QStringLiteral("Include when loading..."), this);
  auto* incl_row = new QHBoxLayout(include);
  const char* names[4] = {"VOR's", "NDB's", "Waypoints", "Airports"};
  // The order VOR, NDB, waypoint, airport must match the indexes that form() and set_form() use.
  for (int i = 0; i < 4; ++i) incl_row->addWidget(incl_[i] = new QCheckBox(QLatin1String(names[i]), include));
  layout->addWidget(include);

  layout->addWidget(new QLabel(QStringLiteral("Current Region File Loaded"), this));
  label2_ = new QLabel(this);
  label2_->setFrameShape(QFrame::Box);
  layout->addWidget(label2_);

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const QString& caption, auto handler) {
    auto* b = new QPushButton(caption, this);
    // Without this, the focused button in a dialog becomes the default, and Enter would press it.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
  };
  button(QStringLiteral("Save Pattern"), [this] {
    if (const auto path = ctx_.files.save_file(ctx_.folder.dir(), kPatternFilter)) save_pattern(*path);
  });
  button(QStringLiteral("Load Pattern"), [this] {
    if (const auto path = ctx_.files.open_file(ctx_.folder.dir(), kPatternFilter)) load_pattern(*path);
  });
  button(QStringLiteral("Load Special Flight Plan Region"), [this] {
    if (const auto path = ctx_.files.open_file(ctx_.folder.dir(), QLatin1String(kPlanLoadFilter)))
      load_plan_region(*path);
  });
  button(QStringLiteral("Load Waypoints Now"), [this] { load_waypoints_now(); });
  button(QStringLiteral("Exit"), [this] { close(); });
  layout->addLayout(buttons);
  // Fixed to the laid-out size once every control has been added.
  setFixedSize(sizeHint());
}

RegionForm RegionWindow::form() const {
  RegionForm f;
  const auto read = [](const BoundControls& c) {
    // With neither radio checked, more reads as false, the same as Less.
    return RegionBound{c.degrees->text(), c.more->isChecked(), c.hemisphere->isChecked()};
  };
  f.west = read(west_);
  f.east = read(east_);
  f.north = read(north_);
  f.south = read(south_);
  f.vor = incl_[0]->isChecked();
  f.ndb = incl_[1]->isChecked();
  f.wpt = incl_[2]->isChecked();
  f.apt = incl_[3]->isChecked();
  return f;
}

void RegionWindow::set_form(const RegionForm& f) {
  const auto show = [](BoundControls& c, const RegionBound& b) {
    c.degrees->setText(b.degrees);
    (b.more ? c.more : c.less)->setChecked(true);
    c.hemisphere->setChecked(b.hemisphere);
  };
  show(west_, f.west);
  show(east_, f.east);
  show(north_, f.north);
  show(south_, f.south);
  const bool incl[4] = {f.vor, f.ndb, f.wpt, f.apt};
  for (int i = 0; i < 4; ++i) incl_[i]->setChecked(incl[i]);
}

QString RegionWindow::file_in_use() const { return label2_->text(); }

void RegionWindow::set_label2(const QString& text) { label2_->setText(region_label(text)); }

void RegionWindow::save_pattern(const QString& path) {
  const auto region = region_from(form());
  // An empty result from region_from means the form was rejected; nothing is stored or written.
  if (!region) {
    ctx_.box.show(QStringLiteral("Enter each of the four bounds as a whole number of degrees."),
                  QLatin1String(kAppTitle), Buttons::Ok);
    return;
  }
  // The state takes the region before the write, so it keeps it even if saving the file fails.
  ctx_.state.region = *region;
  if (QString error; !text::write_lines(path, region_lines(*region), &error)) {
    ctx_.box.show(QStringLiteral("The pattern file %1 could not be saved: %2. An earlier file of that name is kept as "
                                 "it was.")
                      .arg(QFileInfo(path).fileName(), error),
                  QStringLiteral("Error!"), Buttons::Ok);
    return;
  }
  const int answer = ctx_.box.show(QStringLiteral("Would you like to load your new waypoint region to memory now?"),
                                   QStringLiteral("Proceed?"), Buttons::YesNo);
  ctx_.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  if (answer != kYes) return;
  // The same steps as load_waypoints_now follow, except that CustomDB gets the saved file's name
  // rather than the label's text.
  ctx_.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  hide();
  ctx_.state.parms.CustomDB = QFileInfo(path).fileName();
  timer1_->start(1000);
}

void RegionWindow::load_pattern(const QString& path) {
  const auto lines = text::read_lines(path);
  // An unreadable file changes nothing.
  if (!lines) return;
  // A failure ends it quietly; the members read before it keep their values.
  if (!read_region_lines(*lines, ctx_.state.region)) return;
  // Controls and label are refreshed only on success; after a failure the state can hold a region
  // the window does not show.
  set_form(form_from(ctx_.state.region));
  set_label2(QFileInfo(path).fileName());
}

void RegionWindow::load_plan_region(const QString& path) {
  const auto lines = text::read_lines(path);
  if (!lines) return;
  // Starts from the current controls, so any bound the plan does not set keeps its value; neither
  // the state nor the label is touched.
  RegionForm f = form();
  apply_plan_region(*lines, f);  // what was set before a failure stays
  set_form(f);
}

void RegionWindow::load_waypoints_now() {
  ctx_.zaz.set_text(Zaz::Text8, QStringLiteral("0"));
  const QString label = label2_->text();
  // An empty label is passed on as the text "0".
  ctx_.state.parms.CustomDB = label.isEmpty() ? QStringLiteral("0") : label;
  hide();
  timer1_->start(1000);
}

void RegionWindow::Timer1_Timer() {
  // Stopped first, so the load runs once per start.
  timer1_->stop();
  ctx_.hooks.Load_Waypoints();
  // The dialog is already hidden; closing it ends it once the load hook returns.
  close();
}

}  // namespace sv

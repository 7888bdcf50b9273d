/*
 * Builds the Weather Report window at twips positions and runs its region, state and station
 * choices against the program's database. Form_Load puts the closest station into the station box
 * and fills the regions, choosing United States when it is there. Find Country / State Code reads
 * the chosen region's state codes; with one code it fills the stations at once, and with several
 * it waits for Find Stations. Weather Report reads the station's row and appends its text to the
 * report box, which only Clear empties. The hidden HidenState box carries the single state code
 * between these steps.
 */
#include "wxfetch/ui/zaz_report_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "platform/database.h"
#include "platform/message_box.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/whole_frame.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/twips.h"
#include "shared/zaz.h"
#include "wxfetch/region_queries.h"
#include "wxfetch/report_lines.h"
#include "wxfetch/station_weather.h"

namespace sv {

namespace {

// Form_Load shows this when the database yields no countries.
const QString kNoWeather = QStringLiteral(
    "No weather has been loaded from a METAR text file. If you are checking reports from a custom flight plan, you "
    "have to enter a four number code... E.g. 0000, 0001,...0006, etc.");
const QString kInvalidEntry = QStringLiteral("Invalid Entry!");

// Names the control and sets its geometry from twips, returning the same widget for chaining.
template <typename W>
W* place(W* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(QLatin1String(name));
  w->setGeometry(px_rect(left, top, width, height));
  return w;
}

QLabel* bold_label(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  auto* l = place(new QLabel(text, parent), name, left, top, width, height);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
  auto* b = place(new QPushButton(text, parent), name, left, top, width, height);
  b->setAutoDefault(false);
  return b;
}

// Every drop-down is 315 twips tall; a box that takes typing keeps typed text out of its list.
QComboBox* drop_down(QWidget* parent, const char* name, bool typing, int left, int top, int width) {
  auto* c = place(new QComboBox(parent), name, left, top, width, 315);
  c->setEditable(typing);
  if (typing) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

}  // namespace

// Form_Load runs before the window is shown, so its message boxes can appear first;
// WA_DeleteOnClose makes a closed window delete itself.
ZazReportWindow::ZazReportWindow(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  Form_Load();
  keep_frames_whole(this);
}

// Only visible direct children count, and when several are visible the last one findChildren
// returns is used.
ZazReportWindow* ZazReportWindow::show_single(Context& ctx, QWidget* parent) {
  ZazReportWindow* window = nullptr;
  for (auto* open : parent->findChildren<ZazReportWindow*>(Qt::FindDirectChildrenOnly))
    if (open->isVisible()) window = open;  // a closed one is on its way out
  if (!window) window = new ZazReportWindow(ctx, parent);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void ZazReportWindow::build() {
  setWindowTitle(QStringLiteral("Weather Report"));
  resize(px(5130), px(6315));
  QFont small = font();
  small.setPixelSize(11);  // 8.25 points at 15 twips a pixel: the captions fit their twips boxes
  small.setStretch(QFont::SemiCondensed);
  setFont(small);

  Label3_ = bold_label(this, "Label3", QStringLiteral("Enter Search below or enter ICAO code in \"Stations\" below."),
                       360, 120, 4725, 405);
  Label1_ = bold_label(this, "Label1", QStringLiteral("Region:"), 120, 840, 675, 255);
  CmbRegion_ = drop_down(this, "CmbRegion", false, 1200, 720, 3780);
  CmdFindStates_ = button(this, "CmdFindStates", QStringLiteral("Find Country / State Code"), 2520, 1080, 2040, 330);
  // The two-line labels are one pixel taller than drawn (375 twips) so their second line is not cut.
  LblState_ = bold_label(this, "LblState", QStringLiteral("State- Country:"), 120, 1440, 900, 390);
  CmbState_ = drop_down(this, "CmbState", false, 1200, 1560, 3780);
  cmdFindStations_ = button(this, "cmdFindStations", QStringLiteral("Find Stations"), 2520, 1920, 2025, 315);
  // Find Stations stays disabled until a region's state codes have been read.
  cmdFindStations_->setEnabled(false);
  LblStation_ = bold_label(this, "LblStation", QStringLiteral("Stations- ICAO Code:"), 120, 2280, 1065, 390);
  cmbStation_ = drop_down(this, "cmbStation", true, 1200, 2415, 3765);
  cmdZAZRpt_ = button(this, "cmdZAZRpt", QStringLiteral("Weather Report"), 2520, 2760, 2040, 330);
  RTBRWX_ = place(new QPlainTextEdit(this), "RTBRWX", 600, 3360, 4035, 2385);
  RTBRWX_->setReadOnly(true);
  // Carries a state code from CmdFindStates_Click to fill_stations.
  HidenState_ = place(new QLineEdit(QStringLiteral("Text1"), this), "HidenState", 600, 5760, 735, 330);
  HidenState_->hide();
  Command1_ = button(this, "Command1", QStringLiteral("Clear"), 3915, 5820, 675, 360);

  connect(CmbRegion_, &QComboBox::activated, this, [this] { CmbRegion_Click(); });
  connect(CmdFindStates_, &QPushButton::clicked, this, [this] { CmdFindStates_Click(); });
  connect(cmdFindStations_, &QPushButton::clicked, this, [this] { cmdFindStations_Click(); });
  connect(cmdZAZRpt_, &QPushButton::clicked, this, [this] { cmdZAZRpt_Click(); });
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Key presses in the station box's editor pass through eventFilter, which enables the report
  // controls.
  cmbStation_->lineEdit()->installEventFilter(this);
  centre_on_screen(this);
}

bool ZazReportWindow::eventFilter(QObject* watched, QEvent* event) {
  // The base result is returned, so the key still reaches the editor.
  if (watched == cmbStation_->lineEdit() && event->type() == QEvent::KeyPress) cmbStation_KeyDown();
  return QWidget::eventFilter(watched, event);
}

void ZazReportWindow::show_text(const QString& text) { ctx_.box.show(text, QLatin1String(kAppTitle)); }

void ZazReportWindow::Form_Load() {
  // The closest station, when its text names one ("KSEA-Seattle, WA").
  const QString closest = ctx_.zaz.text(Zaz::Text3);
  // A hyphen at index 3 or later means an identifier of at least three characters comes before it:
  // "KSEA-Seattle, WA" has its hyphen at index 4 and puts "KSEA" into the box.
  const qsizetype hyphen = closest.indexOf(u'-');
  if (hyphen >= 3) {
    cmbStation_->addItem(closest.left(hyphen));
    cmbStation_->setCurrentIndex(0);
  }

  Database db(ctx_.folder);
  QString error;
  const std::optional<QStringList> countries = unique_countries(db, &error);
  if (!countries) {
    show_read_failure(ctx_.box, error);
    return;
  }
  // An empty list counts as no weather loaded, not as a read failure.
  if (countries->isEmpty()) {
    show_text(kNoWeather);
    return;
  }
  CmbRegion_->addItems(*countries);
  CmbRegion_->setCurrentIndex(0);
  // Runs for the first region and again for United States when it is found, so the state controls
  // start disabled either way.
  CmbRegion_Click();
  const int us = CmbRegion_->findText(QStringLiteral("United States"));
  if (us >= 0) {
    CmbRegion_->setCurrentIndex(us);
    CmbRegion_Click();
  }
}

void ZazReportWindow::enable_states(bool on) {
  LblState_->setEnabled(on);
  CmbState_->setEnabled(on);
  cmdFindStations_->setEnabled(on);
}

void ZazReportWindow::enable_stations() {
  LblStation_->setEnabled(true);
  cmbStation_->setEnabled(true);
  cmdZAZRpt_->setEnabled(true);
}

// Choosing a region disables the state controls until its states are read again.
void ZazReportWindow::CmbRegion_Click() { enable_states(false); }

bool ZazReportWindow::fill_stations(const QString& state) {
  Database db(ctx_.folder);
  // Stations are appended without clearing the box; the callers clear it first.
  const std::optional<QStringList> stations = unique_stations(db, CmbRegion_->currentText(), state);
  if (!stations) return false;
  cmbStation_->addItems(*stations);
  return true;
}

void ZazReportWindow::CmdFindStates_Click() {
  CmbState_->clear();
  cmbStation_->clear();
  std::optional<QStringList> states;
  {
    Database db(ctx_.folder);
    states = unique_states(db, CmbRegion_->currentText());
  }
  if (!states) return show_text(kInvalidEntry);
  // Each code is added to the list and overwrites HidenState, so with one code HidenState holds
  // that code, and with none it keeps its earlier text.
  for (const QString& code : *states) {
    CmbState_->addItem(code);
    HidenState_->setText(code);
  }
  if (states->size() > 1) {
    // Several state codes: the user picks one and presses "Find Stations".
    enable_states(true);
    // HidenState is emptied because no single code applies.
    HidenState_->clear();
    CmbState_->setCurrentIndex(0);
    return;
  }
  // One state code (or none): its stations at once.
  const bool read = fill_stations(HidenState_->text());
  enable_states(true);
  LblStation_->setEnabled(true);
  cmbStation_->setEnabled(true);
  // After a read failure or an empty list the state controls stay enabled, and the report button
  // is left as it was.
  if (!read || cmbStation_->count() == 0) return show_text(kInvalidEntry);
  cmbStation_->setCurrentIndex(0);
  CmbState_->setCurrentIndex(0);
  enable_stations();
}

void ZazReportWindow::cmdFindStations_Click() {
  cmbStation_->clear();
  // A read failure is not reported here; an empty box is just left with no current item.
  fill_stations(CmbState_->currentText());
  enable_stations();
  if (cmbStation_->count() > 0) cmbStation_->setCurrentIndex(0);
}

void ZazReportWindow::cmbStation_KeyDown() {
  cmdZAZRpt_->setEnabled(true);
  LblStation_->setEnabled(true);
}

void ZazReportWindow::cmdZAZRpt_Click() {
  const StationWeather read = read_station_weather(ctx_.folder, station_box_id(cmbStation_->currentText()));
  // Failed and NotFound each show their own message and append nothing.
  if (read.outcome == StationWeather::Failed) return show_text(QStringLiteral("Invalid data."));
  if (read.outcome == StationWeather::NotFound) return show_text(QLatin1String(kStationNotFound));
  const Parms& parms = ctx_.state.parms;
  // The units and the unlimited-visibility setting are read from the program's parms at each
  // report, so a change there shows in the next report.
  const QString text = build_report_text(read.row, read.elevation, ReportUnits::from_uom(parms.UOM), parms.UnlimitedVis,
                                         Wording::Window, read.empty_fields);
  // A separate cursor at the document's end appends after the earlier reports without moving the
  // box's own caret.
  QTextCursor end(RTBRWX_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(text);
}

void ZazReportWindow::Command1_Click() { RTBRWX_->clear(); }

}  // namespace sv

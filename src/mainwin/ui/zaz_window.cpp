/*
 * Builds and runs the main window. The constructor loads the cloud backdrop, and build() lays out
 * two veiled panels, the read-out labels, the route panel, the pictures, the career mask and the
 * instrument windows, then points the program's hooks at this window; the destructor points those
 * hooks back at harmless lambdas. Every read-out label is kept in readouts_ under its Zaz field,
 * filled from the model once and refreshed on each textChanged. load() runs the start-up in two
 * halves, before and after the window shows, and closeEvent asks before the program quits.
 */
#include "mainwin/ui/zaz_window.h"

#include "gpsatc/ui/career_windows.h"
#include "mainwin/panel_install.h"
#include "mainwin/program.h"
#include "mainwin/sid_star_route.h"
#include "mainwin/startup.h"
#include "mainwin/ui/fwayp_clicks.h"
#include "mainwin/ui/gps_window_host.h"
#include "mainwin/ui/instrument_windows.h"
#include "mainwin/ui/picture_button.h"
#include "mainwin/ui/route_panel.h"
#include "mainwin/ui/wx_notice.h"
#include "mainwin/ui/zaz_art.h"
#include "mainwin/ui/zaz_pictures.h"
#include "planning/ui/rorazierate_window.h"
#include "planning/ui/sid_star_window.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/ui/dialog_owner.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen_centre.h"
#include "platform/ui/sim_window.h"
#include "platform/ui/whole_frame.h"
#include "shared/twips.h"
#include "weather/ui/custom_wx.h"
#include "wxfetch/ui/getmet_ui.h"
#include "wxfetch/ui/zaz_report_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMetaEnum>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace sv {

namespace {

// The window's own fill, also given to the career mask so that the mask hides everything under it.
const QColor kBackground(162, 173, 202);
// A veil over the clouds behind the panels, so their text reads well.
const QColor kPanelVeil(255, 255, 255, 70);
// A stronger veil, used by the report box and the two state boxes Label16 and Label17.
const QColor kReportVeil(255, 255, 255, 140);

// One caption and its value label; every position and size is in twips and goes through px or
// px_rect.
struct Readout {
  Zaz::Field field;
  const char* caption;
  // Only the caption's top-left is given: its size comes from its text and font.
  int cap_left, cap_top;
  int left, top, width, height;  // twips
};

// The left panel's caption and value pairs.
const Readout kReadouts[] = {
    {Zaz::Text1, "Latitude", 240, 210, 1080, 210, 1215, 255},
    {Zaz::Text2, "Longitude", 2400, 210, 3360, 210, 1155, 255},
    {Zaz::Text3, "Closest Stn.", 240, 450, 1320, 450, 3195, 195},
    {Zaz::Status, "Status", 240, 690, 960, 690, 3555, 255},
    {Zaz::Label19, "WX file", 240, 930, 1080, 930, 3435, 255},
    {Zaz::WindSpd, "Wind", 240, 1155, 840, 1155, 495, 255},
    {Zaz::WindDir, "at", 1440, 1155, 1815, 1155, 495, 255},
    {Zaz::TAS, "Ground Speed", 240, 1395, 1560, 1395, 735, 255},
    {Zaz::FWAYP, "Current\nWayp.", 225, 1650, 900, 1860, 3645, 285},
    {Zaz::Hdg, "Heading", 240, 2130, 1065, 2145, 525, 255},
    {Zaz::Dist, "Distance", 1800, 2130, 2640, 2145, 675, 255},
    {Zaz::Label28, "Freq", 3390, 2130, 3855, 2145, 675, 255},
    {Zaz::AltHold, "Alt. Hold", 255, 2415, 1080, 2415, 615, 255},
    {Zaz::SpdHold, "Spd. Hold", 1785, 2415, 2745, 2415, 975, 255},
};

// Subtracted from the room a caption beside its value may take, so the two never touch.
constexpr int kCaptionGap = 3;  // pixels between a caption and its value

// Bold size 11: underlined for captions, plain for values and state boxes.
QFont label_font(bool underline) {
  QFont f = window_font(11, true);
  f.setUnderline(underline);
  return f;
}

// A one-line read-out takes a smaller size for a long value; the report box
// wraps its lines, and the line feed that ends a report adds no empty line.
void show_readout(QLabel* label, const QString& text) {
  // Only the report label wraps, so every other label goes to show_fitted; the report drops all
  // trailing line feeds, so "line\n\n" shows as "line".
  if (!label->wordWrap()) return show_fitted(label, text, label_font(false));
  QString lines = text;
  while (lines.endsWith(u'\n')) lines.chop(1);
  label->setText(lines);
}

// Without autoFillBackground the palette's Window colour would not be painted at all.
void fill(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
}

// A boxed, veiled panel whose geometry is given in twips.
QFrame* frame(QWidget* parent, int left, int top, int width, int height) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setGeometry(px_rect(left, top, width, height));
  fill(f, kPanelVeil);
  return f;
}

// The enumerator's own name, such as "Text1", becomes the label's objectName, so that control()
// can find a value label by its field name.
QString field_name(int field) { return QLatin1String(QMetaEnum::fromType<Zaz::Field>().valueToKey(field)); }

}  // namespace

// backdrop_ is set before build(), so it is ready for the first paintEvent.
ZazWindow::ZazWindow(Program& program, QWidget* parent)
    : QWidget(parent), program_(program), backdrop_(cloud_backdrop()) {
  build();
}

ZazWindow::~ZazWindow() {
  // The program may outlive the window: its hooks must not reach a window that is gone.
  Hooks& hooks = program_.ctx().hooks;
  // This version still keeps zaz.enabled in step but captures only the model, not the window.
  hooks.set_main_enabled = [&zaz = program_.ctx().zaz](bool on) { zaz.enabled = on; };
  hooks.hourglass = [](bool) {};
  hooks.show_CustomWx = [] {};
  hooks.show_career_mask = [] {};
  hooks.hide_career_mask = [] {};
  hooks.show_RORAZIERATE = [] {};
  hooks.show_SidStar = [] {};
  hooks.show_ZAZReport = [] {};
  // Undoes install_career_windows from build().
  clear_career_windows(program_.ctx());
}

void ZazWindow::build() {
  setWindowTitle(QLatin1String(kStartCaption));
  // 9300 by 6240 twips, converted to pixels; the size cannot change afterwards.
  setFixedSize(px(9300), px(6240));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  fill(this, kBackground);

  // The left panel holds the read-outs, which all lie between 135 and 4575 twips across; the right
  // panel spans 4785 to 9150.
  frame(this, 135, 120, 4440, 2580);
  frame(this, 4785, 120, 4365, 5880);
  build_readouts();
  route_panel_ = new RoutePanel(program_.ctx(), program_.waypoint_search(), this);
  pictures_ = new ZazPictures(program_, this);
  // Needs the FWAYP label, so it must come after build_readouts; before it, value() would give a
  // null label.
  new FwaypClicks(program_.ctx().zaz, readouts_.value(Zaz::FWAYP));
  // The mask adds Label18 to readouts_ only after the first fill in build_readouts, so Label18
  // shows only texts set from then on.
  build_mask();
  instruments_ = new InstrumentWindows(program_, this);
  // The lambda reaches instruments_ whenever it is called, so the instrument windows must be built
  // first.
  gps_host_ = new GpsWindowHost(program_, this, [this]() -> Blank1& { return instruments_->blank1(); });
  // The Get METAR windows: "Internet Download" and the close at the program's end.
  new GetMetarUi(program_.ctx(), this);

  Hooks& hooks = program_.ctx().hooks;
  // Replaces the destructor's version: besides the model flag, it enables or disables the whole
  // window.
  hooks.set_main_enabled = [this, &zaz = program_.ctx().zaz](bool on) {
    zaz.enabled = on;
    setEnabled(on);
  };
  // Opened from the Settings window, over it.
  hooks.show_CustomWx = [this] {
    CustomWx window(program_.ctx(), window_in_use(this));
    // A modal dialog on the stack: the hook returns only once it closes.
    window.exec();
  };
  hooks.show_career_mask = [this] { show_career_mask(); };
  hooks.hide_career_mask = [this] { mask_->hide(); };
  install_career_windows(program_.ctx(), this);
  hooks.show_RORAZIERATE = [this] { RorazierateWindow::show_single(program_.ctx(), this); };
  hooks.show_ZAZReport = [this] { ZazReportWindow::show_single(program_.ctx(), this); };
  hooks.show_SidStar = [this] {
    // The chosen kind is handed straight to insert_sid_star_route.
    SidStarWindow window([this](SidStarKind kind) { insert_sid_star_route(program_.ctx(), kind); }, this);
    window.exec();
  };
  // Qt stacks override cursors, so each true needs its own false; a false with no cursor set does
  // nothing.
  hooks.hourglass = [](bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  keep_frames_whole(this);
}

void ZazWindow::build_readouts() {
  for (const Readout& r : kReadouts) {
    auto* caption = new QLabel(QLatin1String(r.caption), this);
    // A caption beside its value ends before it: a long one takes a smaller size.
    const bool beside = r.cap_left < r.left;
    // A caption above its value gets 1000 pixels, which in effect leaves it at full size.
    const QSize room(beside ? px(r.left - r.cap_left) - kCaptionGap : 1000, 1000);
    caption->setFont(font_to_fit(label_font(true), caption->text(), room));
    caption->move(px(r.cap_left), px(r.cap_top));
    auto* value = new QLabel(this);
    value->setTextFormat(Qt::PlainText);  // names and reports come from files: never markup
    value->setFont(label_font(false));
    value->setGeometry(px_rect(r.left, r.top, r.width, r.height));
    // Lets control() and findChild find the value by its field's name.
    value->setObjectName(field_name(r.field));
    readouts_.insert(r.field, value);
  }
  // The report box scrolls (wheel and bar) where a report outgrows it.
  report_box_ = new QScrollArea(this);
  // control("Label23") finds this box rather than the label inside it, which is named Label23Text.
  report_box_->setObjectName(QStringLiteral("Label23"));
  report_box_->setFrameShape(QFrame::Box);
  report_box_->setFrameShadow(QFrame::Plain);
  report_box_->setGeometry(px_rect(135, 2835, 4440, 1440));
  report_box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The label follows the viewport's width, so its word wrap fits the box and only vertical
  // scrolling is left.
  report_box_->setWidgetResizable(true);
  fill(report_box_, kReportVeil);
  auto* report = new QLabel;
  report->setTextFormat(Qt::PlainText);
  report->setWordWrap(true);
  report->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // At the form's 8.25 points a report's seven lines fit the box; a longer one scrolls.
  report->setFont(window_font(11));
  report->setContentsMargins(3, 1, 3, 1);
  report->setObjectName(QStringLiteral("Label23Text"));
  report_box_->setWidget(report);
  // QScrollArea::setWidget turns autoFillBackground on, so this must come after setWidget.
  report->setAutoFillBackground(false);  // the box's veil shows through
  // Its word wrap makes show_readout take the report path for this label.
  readouts_.insert(Zaz::Label23, report);

  // Two boxes, 420 twips wide, side by side in the right panel at 3525 twips down.
  for (auto [field, left] : {std::pair{Zaz::Label16, 5940}, std::pair{Zaz::Label17, 6900}}) {
    auto* state = new QLabel(this);
    state->setFrameShape(QFrame::Box);
    state->setAlignment(Qt::AlignCenter);
    state->setFont(label_font(false));
    state->setGeometry(px_rect(left, 3525, 420, 255));
    state->setObjectName(field_name(field));
    fill(state, kReportVeil);
    readouts_.insert(field, state);
  }

  Zaz& zaz = program_.ctx().zaz;
  // The hash keys are ints and are cast back to the field to read its text.
  for (auto it = readouts_.begin(); it != readouts_.end(); ++it) show_readout(it.value(), zaz.text(Zaz::Field(it.key())));
  // With this window as the context object, the connection ends when the window is destroyed.
  connect(&zaz, &Zaz::textChanged, this, [this, &zaz](Zaz::Field f) {
    if (QLabel* label = readouts_.value(f)) show_readout(label, zaz.text(f));
    if (f == Zaz::Label23) report_box_->verticalScrollBar()->setValue(0);  // a new report reads from its top
  });
}

// The career screen mask hides the window during a career flight; it shows
// the status line's progress and the jet that starts the flight.
void ZazWindow::build_mask() {
  // A child of the window, kept hidden until show_career_mask.
  mask_ = new QWidget(this);
  mask_->setObjectName(QStringLiteral("Picture29"));
  fill(mask_, kBackground);
  mask_->hide();
  auto* status = new QLabel(mask_);
  status->setTextFormat(Qt::PlainText);
  status->setObjectName(QStringLiteral("Label18"));
  status->setFont(label_font(false));
  status->setGeometry(px_rect(30, 30, 3555, 255));
  // Label18 sits on the mask, yet takes model updates through the same readouts_ lookup as every
  // other label.
  readouts_.insert(Zaz::Label18, status);
  jet_ = new QLabel(mask_);
  jet_->setObjectName(QStringLiteral("Image1"));
  jet_->setGeometry(px_rect(1695, 1845, 5895, 2910));
  // The pixmap is made after setGeometry, so it fits the label's final size.
  jet_->setPixmap(jet_picture(jet_->size()));
  jet_->setCursor(Qt::PointingHandCursor);
  // Routes the jet's events through eventFilter below.
  jet_->installEventFilter(this);
}

void ZazWindow::show_career_mask() {
  // The mask takes the window's size each time it shows, then goes above every sibling.
  mask_->setGeometry(rect());
  mask_->raise();
  mask_->show();
}

bool ZazWindow::eventFilter(QObject* watched, QEvent* event) {
  // A release of any mouse button on the jet calls the hook, and the event still goes on to the
  // base filter.
  if (watched == jet_ && event->type() == QEvent::MouseButtonRelease) program_.ctx().hooks.Image1_Click();
  return QWidget::eventFilter(watched, event);
}

void ZazWindow::paintEvent(QPaintEvent*) {
  // Drawn at the top-left and at its own size, not scaled.
  QPainter(this).drawPixmap(0, 0, backdrop_);
}

QListWidget* ZazWindow::list(int which) const {
  // Any index outside 0 to 2 gives null rather than reaching the route panel.
  return which >= 0 && which < 3 ? route_panel_->list(which) : nullptr;
}

PictureButton* ZazWindow::picture(const QString& name) const { return pictures_->picture(name); }

QWidget* ZazWindow::control(const QString& name) const {
  // Every other name is looked up among all descendants, and the first match wins.
  if (name == u"Picture29") return mask_;
  return findChild<QWidget*>(name);
}

bool ZazWindow::load(const QString& command_line) {
  Context& ctx = program_.ctx();
  // False here ends the program before the window is ever shown.
  if (!startup_before_show(ctx)) return false;

  // SimWindow is owned here and made again on each load.
  sim_window_ = std::make_unique<SimWindow>(program_.aircraft());
  sim_window_->on_panel = [this] { open_panel(program_.ctx(), QCoreApplication::applicationDirPath()); };
  centre_on_screen(this);
  show();
  // Placed after centring and showing, so it goes beside the window's final position.
  sim_window_->open_beside(this);

  // The second half of start-up runs with the window visible; the notice, parented to this window,
  // shows only when the outcome asks for it.
  const StartupOutcome outcome = startup_after_show(ctx, command_line);
  if (outcome.show_notice())
    (new WxNotice(program_.clock(), outcome.winds_in_use, outcome.temps_in_use, this))->show();
  return true;
}

void ZazWindow::closeEvent(QCloseEvent* event) {
  // A declined exit ignores the event, so the window stays open.
  if (!confirm_exit(program_.ctx())) {
    event->ignore();
    return;
  }
  // The wait cursor covers hiding the sim window and is restored before the event loop is told to
  // quit.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  event->accept();
  // The other windows close without their own close handling.
  if (sim_window_) sim_window_->hide();
  QApplication::restoreOverrideCursor();
  QCoreApplication::quit();
}

}  // namespace sv

#include "platform/ui/sim_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/side_by_side.h"
#include "platform/ui/screen_centre.h"
#include "platform/sim_aircraft.h"
#include "shared/num.h"
#include "shared/radio_tuner.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sv {

namespace {
constexpr int kGapPx = 8;  // room for the window frames between the two

// A radio as its dial reads, from the code it was sent; "-" before anything was tuned.
QString radio_text(double code, int radio) {
  return code == 0 ? QStringLiteral("-") : RadioTuner::frequency_text(static_cast<int>(code), radio);
}

QLabel* panel(QGridLayout* grid, const QString& title, int row, int col) {
  auto* box = new QGroupBox(title);
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setFont(fixed_font(12));  // 9 points
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* inner = new QVBoxLayout(box);
  inner->addWidget(label);
  grid->addWidget(box, row, col);
  return label;
}

QString flight_text(double lat, double lon, double hdg, double alt, double tas) {
  return QStringLiteral("Latitude   %1\nLongitude  %2\nHeading    %3\nAltitude   %4 ft\nAirspeed   %5 kt")
      .arg(num::fmt4(lat), num::fmt4(lon), QString::number(hdg, 'f', 1), QString::number(alt, 'f', 0),
           QString::number(tas, 'f', 0));
}

QString autopilot_text(const SimAutopilot& ap) {
  const auto target = [](bool on, const QString& text) { return on ? text : QStringLiteral("-"); };
  return QStringLiteral("Heading    %1\nAltitude   %2\nAirspeed   %3\nMach       %4")
      .arg(target(ap.heading_on, QString::number(ap.heading, 'f', 0)),
           target(ap.altitude_on, QString::number(ap.altitude, 'f', 0)),
           target(ap.speed_on, QString::number(ap.airspeed, 'f', 0)),
           target(ap.mach_on, QString::number(ap.mach, 'f', 2)));
}

QString weather_text(const SimWeather& w, int wind_layer) {
  QString wx;
  for (int i = 0; i < 4; ++i)
    wx += QStringLiteral("Wind %1  %2 ft  %3 kt from %4%5\n")
              .arg(i)
              .arg(w.winds[i].base)
              .arg(w.winds[i].speed)
              .arg(num::str(w.winds[i].dir))
              .arg(wind_layer == i ? QStringLiteral("  <") : QString());
  for (int i = 0; i < 2; ++i)
    wx += QStringLiteral("Cloud %1 %2-%3 ft  %4/8\n")
              .arg(i + 1)
              .arg(w.clouds[i].base)
              .arg(w.clouds[i].top)
              .arg(num::str(w.clouds[i].coverage));
  wx += QStringLiteral("Storm   %1-%2 ft  %3/8\n").arg(w.tstorm.base).arg(w.tstorm.top).arg(num::str(w.tstorm.coverage));
  // Temperatures in the unit the weather table keeps them (degrees Fahrenheit for reports in Celsius).
  wx += QStringLiteral("Temps   %1 deg at %2 ft\n        %3 deg at %4 ft\n")
            .arg(w.temps[1])
            .arg(w.temps[0])
            .arg(w.temps[3])
            .arg(w.temps[2]);
  wx += QStringLiteral("Pressure %1 mb\nVisibility %2 mi").arg(QString::number(w.pressure, 'f', 2), num::str(w.visibility));
  return wx;
}

QString radios_text(const SimRadios& r, bool sound_on) {
  return QStringLiteral("NAV1  %1  OBS %2\nNAV2  %3  OBS %4\nADF   %5\nEFIS  %6\nSound %7")
      .arg(radio_text(r.nav1, 1), num::str(r.obs1), radio_text(r.nav2, 2), num::str(r.obs2), radio_text(r.adf, 3),
           r.efis != 0 ? QStringLiteral("on") : QStringLiteral("off"), sound_on ? QStringLiteral("on") : QStringLiteral("off"));
}

// A read-out's room grows with its text and never shrinks back, so the
// window keeps its size as values change.
void show_in_room(QLabel* label, const QString& text) {
  label->setText(text);
  label->setMinimumSize(label->minimumSize().expandedTo(label->sizeHint()));
}

SimWeather widest_weather() {
  SimWeather w;
  for (SimWindLayer& layer : w.winds) layer = {99999, 99999, 999, 360, 0, 0};
  for (SimCloudLayer& layer : w.clouds) layer = {99999, 99999, 8, 0, 0, 0};
  w.tstorm = w.clouds[0];
  w.temps = {99999, -99, 99999, -99, 99999, -99, 99999, -99};
  w.pressure = 1099.99;
  w.visibility = 999.5;
  return w;
}

// The widest values a flight shows (five-figure heights, four-figure speeds,
// negative temperatures, the highest frequencies) give each read-out its room
// from the start: a value past them grows the window.
void reserve_widest(QLabel* flight, QLabel* autopilot, QLabel* weather, QLabel* radios) {
  show_in_room(flight, flight_text(-89.9999, -179.9999, 359.9, 99999, 9999));
  show_in_room(autopilot, autopilot_text({true, true, true, true, 360, 99999, 9999, 9.99, 0}));
  show_in_room(weather, weather_text(widest_weather(), 0));
  constexpr double kHighestNav = 0x1795, kHighestAdf = 0x1799;  // 117.95 and 1799 as the radios take them
  show_in_room(radios, radios_text({kHighestNav, kHighestNav, kHighestAdf, 360, 360, 1}, false));
}
}  // namespace

SimWindow::SimWindow(SimAircraft& aircraft, QWidget* parent) : QWidget(parent), aircraft_(aircraft) {
  setObjectName(QLatin1String(kSimWindowClass));
  setWindowTitle(QStringLiteral("Flight Simulator"));
  auto* layout = new QVBoxLayout(this);
  connected_ = new QCheckBox(QStringLiteral("Simulator connected"));
  connected_->setChecked(aircraft_.connected());
  auto* panel_button = new QPushButton(QStringLiteral("Panel"));
  panel_button->setObjectName(QStringLiteral("Panel"));
  auto* top = new QHBoxLayout;
  top->addWidget(connected_);
  top->addStretch();
  top->addWidget(panel_button);
  layout->addLayout(top);
  connect(panel_button, &QPushButton::clicked, this, [this] {
    if (on_panel) on_panel();
  });
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  flight_ = panel(grid, QStringLiteral("Aircraft"), 0, 0);
  autopilot_ = panel(grid, QStringLiteral("Autopilot"), 0, 1);
  weather_ = panel(grid, QStringLiteral("Weather"), 1, 0);
  radios_ = panel(grid, QStringLiteral("Radios"), 1, 1);

  connect(connected_, &QCheckBox::toggled, this, [this](bool on) { aircraft_.set_connected(on); });
  connect(&aircraft_, &SimAircraft::changed, this, &SimWindow::refresh);
  reserve_widest(flight_, autopilot_, weather_, radios_);
  refresh();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) own_.insert(child);
}

void SimWindow::open_beside(QWidget* main) {
  QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    setScreen(screen);
    adjustSize();
    const SideBySide at =
        side_by_side(main->frameGeometry(), size().grownBy(window_frame(main)), screen->availableGeometry(), kGapPx);
    main->move(at.first);
    move(at.second);
  }
  beside_ = main;
  show();
  raise();  // over the main window's edge on a screen too narrow for both
  keep_on_screen();
}

void SimWindow::keep_on_screen() {
  const QScreen* on = screen();
  if (!on || !isVisible()) return;
  QRect frame = frameGeometry();
  // Once the window system has framed both windows, the two tops stand level.
  if (beside_ && frame != geometry() && beside_->frameGeometry() != beside_->geometry()) {
    frame.moveTop(beside_->frameGeometry().top());
    beside_ = nullptr;
  }
  const QPoint inside = kept_inside(frame, on->availableGeometry());
  if (inside != frameGeometry().topLeft()) move(inside);
}

void SimWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (beside_) keep_on_screen();  // the window system has placed it: its frame is known now
}

void SimWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  keep_on_screen();  // a read-out wider than its room grows the window inwards
}

void SimWindow::refresh() {
  const SimAircraft& a = aircraft_;
  show_in_room(flight_, flight_text(a.lat(), a.lon(), a.hdg(), a.alt(), a.tas()));
  show_in_room(autopilot_, autopilot_text(a.autopilot()));
  show_in_room(weather_, weather_text(a.weather(), a.wind_layer()));
  show_in_room(radios_, radios_text(a.radios(), a.sound_on()));
  if (connected_->isChecked() != a.connected()) connected_->setChecked(a.connected());
}

void SimWindow::closeEvent(QCloseEvent* event) {
  // The instrument windows inside close with it, each through its own unload.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!own_.contains(child)) child->close();
  QWidget::closeEvent(event);
}

QWidget* find_sim_window() {
  // A closed simulator window is no simulator.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(kSimWindowClass) && w->isVisible()) return w;
  return nullptr;
}

}  // namespace sv

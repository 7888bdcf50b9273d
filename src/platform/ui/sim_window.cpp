#include "platform/ui/sim_window.h"

#include "platform/fonts/shipped_fonts.h"
#include "platform/side_by_side.h"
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
  refresh();
}

void SimWindow::open_beside(QWidget* main) {
  QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    setScreen(screen);
    adjustSize();
    const SideBySide at = side_by_side(main->frameGeometry(), frameGeometry().size(), screen->availableGeometry(), kGapPx);
    main->move(at.first);
    move(at.second);
  }
  show();
}

void SimWindow::refresh() {
  const SimAircraft& a = aircraft_;
  flight_->setText(QStringLiteral("Latitude   %1\nLongitude  %2\nHeading    %3\nAltitude   %4 ft\nAirspeed   %5 kt")
                       .arg(num::fmt4(a.lat()), num::fmt4(a.lon()), QString::number(a.hdg(), 'f', 1),
                            QString::number(a.alt(), 'f', 0), QString::number(a.tas(), 'f', 0)));
  const SimAutopilot& ap = a.autopilot();
  const auto target = [](bool on, const QString& text) { return on ? text : QStringLiteral("-"); };
  autopilot_->setText(QStringLiteral("Heading    %1\nAltitude   %2\nAirspeed   %3\nMach       %4")
                          .arg(target(ap.heading_on, QString::number(ap.heading, 'f', 0)),
                               target(ap.altitude_on, QString::number(ap.altitude, 'f', 0)),
                               target(ap.speed_on, QString::number(ap.airspeed, 'f', 0)),
                               target(ap.mach_on, QString::number(ap.mach, 'f', 2))));
  const SimWeather& w = a.weather();
  QString wx;
  for (int i = 0; i < 4; ++i)
    wx += QStringLiteral("Wind %1  %2 ft  %3 kt from %4%5\n")
              .arg(i)
              .arg(w.winds[i].base)
              .arg(w.winds[i].speed)
              .arg(num::str(w.winds[i].dir))
              .arg(a.wind_layer() == i ? QStringLiteral("  <") : QString());
  for (int i = 0; i < 2; ++i)
    wx += QStringLiteral("Cloud %1 %2-%3 ft  %4/8\n")
              .arg(i + 1)
              .arg(w.clouds[i].base)
              .arg(w.clouds[i].top)
              .arg(num::str(w.clouds[i].coverage));
  wx += QStringLiteral("Storm   %1-%2 ft  %3/8\n").arg(w.tstorm.base).arg(w.tstorm.top).arg(num::str(w.tstorm.coverage));
  // Temperatures in the unit the weather table keeps them (degrees Fahrenheit for reports in Celsius).
  wx += QStringLiteral("Temps   %1 deg at %2 ft, %3 deg at %4 ft\n")
            .arg(w.temps[1])
            .arg(w.temps[0])
            .arg(w.temps[3])
            .arg(w.temps[2]);
  wx += QStringLiteral("Pressure %1 mb\nVisibility %2 mi")
            .arg(QString::number(w.pressure, 'f', 2), num::str(w.visibility));
  weather_->setText(wx);
  const SimRadios& r = a.radios();
  radios_->setText(QStringLiteral("NAV1  %1  OBS %2\nNAV2  %3  OBS %4\nADF   %5\nEFIS  %6\nSound %7")
                       .arg(radio_text(r.nav1, 1), num::str(r.obs1), radio_text(r.nav2, 2), num::str(r.obs2),
                            radio_text(r.adf, 3), r.efis != 0 ? QStringLiteral("on") : QStringLiteral("off"),
                            a.sound_on() ? QStringLiteral("on") : QStringLiteral("off")));
  if (connected_->isChecked() != a.connected()) connected_->setChecked(a.connected());
}

QWidget* find_sim_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(kSimWindowClass)) return w;
  return nullptr;
}

}  // namespace sv

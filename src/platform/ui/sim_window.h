#pragma once
// The simulator's window: found by its class name "FS98MAIN", it shows the
// embedded aircraft and the weather, radio and autopilot values it holds, and
// lets the user connect or disconnect the simulator and open its instrument
// panel (the panel gauge's host).
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;

namespace sv {

class SimAircraft;

inline constexpr auto kSimWindowClass = "FS98MAIN";

class SimWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SimWindow(SimAircraft& aircraft, QWidget* parent = nullptr);

  // Shows the window beside `main`, on main's screen, where main does not
  // hide it (main moves aside when that needs it).
  void open_beside(QWidget* main);

  // The "Panel" button.
  std::function<void()> on_panel;

 private:
  void refresh();

  SimAircraft& aircraft_;
  QCheckBox* connected_;
  QLabel* flight_;
  QLabel* autopilot_;
  QLabel* weather_;
  QLabel* radios_;
};

// The open simulator window, looked up by its class name; null when there is none.
QWidget* find_sim_window();

}  // namespace sv

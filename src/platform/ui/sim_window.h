#pragma once
// The simulator's window: found by its class name "FS98MAIN", it shows the
// embedded aircraft and the weather, radio and autopilot values it holds, and
// lets the user connect or disconnect the simulator and open its instrument
// panel (the panel gauge's host). Closing it closes the instrument windows
// inside it.
#include <QPointer>
#include <QSet>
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

  // Shows the window beside `main` (shown already), on main's screen, where
  // main does not hide it: main moves aside when that needs it, and on a
  // screen too narrow for both this window stands over main's edge.
  void open_beside(QWidget* main);

  // The "Panel" button.
  std::function<void()> on_panel;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void refresh();
  // Moves the window back inside its screen's free area where it stands past an edge.
  void keep_on_screen();

  SimAircraft& aircraft_;
  QCheckBox* connected_;
  QLabel* flight_;
  QLabel* autopilot_;
  QLabel* weather_;
  QLabel* radios_;
  QSet<QWidget*> own_;        // its own controls; other children are instrument windows put inside
  QPointer<QWidget> beside_;  // the main window, until the window system has framed the two
};

// The open simulator window, looked up by its class name; null when there is
// none or it has been closed.
QWidget* find_sim_window();

}  // namespace sv

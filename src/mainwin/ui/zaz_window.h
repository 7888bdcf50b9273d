#pragma once
// The main window "ZAZ": the start-up object. It mirrors the live state of
// the Zaz model in its read-outs and route area, runs the start-up sequence
// when it loads and asks before the program ends.
#include <QHash>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;

namespace sv {

class Program;
class RoutePanel;
class NavDbControls;
class SimWindow;

class ZazWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ZazWindow(Program& program, QWidget* parent = nullptr);
  ~ZazWindow() override;

  // The start-up sequence: false when the program is to end before showing.
  bool load(const QString& command_line);

  // The control showing a field of the model, for tests and the later panels.
  QLabel* readout(int field) const { return readouts_.value(field); }
  QListWidget* list(int which) const;  // 0 WaypLst, 1 AltLst, 2 SpdLst
  RoutePanel* route_panel() const { return route_panel_; }
  SimWindow* sim_window() const { return sim_window_.get(); }
  NavDbControls* navdb_controls() const { return navdb_controls_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();

  Program& program_;
  QHash<int, QLabel*> readouts_;
  RoutePanel* route_panel_ = nullptr;
  std::unique_ptr<SimWindow> sim_window_;
  NavDbControls* navdb_controls_ = nullptr;
};

}  // namespace sv

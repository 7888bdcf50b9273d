#pragma once
// The main window "ZAZ": the start-up object. It lays out the read-outs, the
// report box, the route area and the picture buttons over its picture of
// clouds, mirrors the live state of the Zaz model, runs the start-up sequence
// when it loads and asks before the program ends.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QScrollArea;

namespace sv {

class GpsWindowHost;
class InstrumentWindows;
class PictureButton;
class Program;
class RoutePanel;
class SimWindow;
class ZazPictures;

class ZazWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ZazWindow(Program& program, QWidget* parent = nullptr);
  ~ZazWindow() override;

  // The start-up sequence: false when the program is to end before showing.
  bool load(const QString& command_line);

  // The control showing a field of the model, for tests and the later panels.
  QLabel* readout(int field) const { return readouts_.value(field); }
  QScrollArea* report_box() const { return report_box_; }  // holds the readout of Label23
  QListWidget* list(int which) const;  // 0 WaypLst, 1 AltLst, 2 SpdLst
  RoutePanel* route_panel() const { return route_panel_; }
  ZazPictures* pictures() const { return pictures_; }
  PictureButton* picture(const QString& name) const;
  // Any control by its name: the value labels and boxes by their field
  // names, the pictures, "Label23", "WaypLst", "Picture29" (the career mask).
  QWidget* control(const QString& name) const;
  SimWindow* sim_window() const { return sim_window_.get(); }
  GpsWindowHost* gps_host() const { return gps_host_; }
  InstrumentWindows* instruments() const { return instruments_; }

  // The career screen mask, spread over the whole window.
  void show_career_mask();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void build_readouts();
  void build_mask();

  Program& program_;
  QPixmap backdrop_;
  QHash<int, QLabel*> readouts_;
  RoutePanel* route_panel_ = nullptr;
  ZazPictures* pictures_ = nullptr;
  GpsWindowHost* gps_host_ = nullptr;
  QScrollArea* report_box_ = nullptr;
  QWidget* mask_ = nullptr;
  QLabel* jet_ = nullptr;
  InstrumentWindows* instruments_ = nullptr;
  std::unique_ptr<SimWindow> sim_window_;
};

}  // namespace sv

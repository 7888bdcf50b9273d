#pragma once
// The Weather Report window "ZAZReport": narrows the stations with weather
// down by region and state code (or takes a typed identifier) and appends the
// chosen station's report to its text box, which keeps every report asked
// for until "Clear". It opens with the closest station in the station box.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sv {

struct Context;

class ZazReportWindow : public QWidget {
  Q_OBJECT
 public:
  // Loads the window (the lists are filled; a box may show) without showing it.
  ZazReportWindow(Context& ctx, QWidget* parent);

  // Shows the window modeless: brings an open one to the front, else loads a new one.
  static ZazReportWindow* show_single(Context& ctx, QWidget* parent);

  // The event handlers, as the controls run them.
  void CmbRegion_Click();
  void CmdFindStates_Click();
  void cmdFindStations_Click();
  void cmbStation_KeyDown();
  void cmdZAZRpt_Click();
  void Command1_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void Form_Load();
  void show_text(const QString& text);
  // Fills the station box with the entries of a country and state code; false when it cannot be read.
  bool fill_stations(const QString& state);
  void enable_states(bool on);
  void enable_stations();

  Context& ctx_;
  QLabel* Label3_ = nullptr;
  QLabel* Label1_ = nullptr;
  QComboBox* CmbRegion_ = nullptr;
  QPushButton* CmdFindStates_ = nullptr;
  QLabel* LblState_ = nullptr;
  QComboBox* CmbState_ = nullptr;
  QPushButton* cmdFindStations_ = nullptr;
  QLabel* LblStation_ = nullptr;
  QComboBox* cmbStation_ = nullptr;
  QPushButton* cmdZAZRpt_ = nullptr;
  QPlainTextEdit* RTBRWX_ = nullptr;
  QLineEdit* HidenState_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace sv

#pragma once
// The Get METAR window "Getmet": the buttons of both roads, the URL box, the
// clock, the browser pane and the status line with its lamps, bound to the
// GetMetar logic. Closing the window closes the logic, and the logic closing
// itself (Exit, Run_Auto_Update, the program's end) closes the window.
#include <QHash>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace sv {

class GetMetar;
class GetMetarUi;

class GetmetWindow : public QWidget {
  Q_OBJECT
 public:
  GetmetWindow(GetMetar& logic, GetMetarUi& ui, QWidget* parent = nullptr);

  QComboBox* Combo1() const { return combo_; }
  QPushButton* button(const QString& name) const { return buttons_.value(name); }
  QLabel* label(const QString& name) const { return labels_.value(name); }
  QCheckBox* Check1() const { return check_; }
  QTextBrowser* WebBrowser1() const { return pane_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void mirror();
  void place_status();
  QPushButton* add_button(const char* name, const char* caption, int left, int top, int width, int height,
                          bool bold = false);

  QPointer<GetMetar> logic_;
  GetMetarUi& ui_;
  QComboBox* combo_ = nullptr;
  QCheckBox* check_ = nullptr;
  QTextBrowser* pane_ = nullptr;
  QHash<QString, QPushButton*> buttons_;
  QHash<QString, QLabel*> labels_;
};

}  // namespace sv

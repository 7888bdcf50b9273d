#pragma once
// The information panel under the floating EFIS display ("Frame1"): light
// grey, the pick's fields as borderless boxes the user may edit, and the
// buttons its type allows. It shows what InfoPanel holds and hands the
// buttons to it.
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

class InfoPanel;

class InfoPanelFrame : public QFrame {
  Q_OBJECT
 public:
  InfoPanelFrame(InfoPanel& panel, QWidget* parent);
  // Shows the panel's fields and which buttons and lines are visible.
  void refresh();

 private:
  QLineEdit* field(const char* name, int x, int y, int w);
  QLabel* caption(const char* name, const char* text, int x, int y, int w);
  QPushButton* button(const char* name, const char* text, int x, int y, int w);

  InfoPanel& panel_;
  QLineEdit *name_, *type_, *heading_, *frequency_, *distance_;
  std::array<QLineEdit*, 4> weather_{};
  std::array<QPushButton*, 4> buttons_{};  // Send To GPS Lock, N1, N2, ADF
};

}  // namespace sv

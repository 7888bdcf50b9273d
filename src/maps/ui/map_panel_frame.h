#pragma once
// The information panel under the moving map: light grey, the pick's fields
// as borderless boxes (the frequency editable), the buttons its type allows
// and a station's weather lines over the buttons' half. It shows what
// MapPanel holds and hands the buttons to it.
#include <QFrame>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sv {

class MapPanel;

class MapPanelFrame : public QFrame {
  Q_OBJECT
 public:
  // Its place in the window's client area, in twips.
  static constexpr int kTopTwips = 3120;
  static constexpr int kWidthTwips = 3375;
  static constexpr int kHeightTwips = 975;

  MapPanelFrame(MapPanel& panel, QWidget* parent);
  void refresh();

 private:
  // Controls placed by their window twips (the frame starts at kTopTwips).
  QLineEdit* field(const char* name, int left, int top, int width, int height);
  QLabel* caption(const char* text, int left, int top, int width);
  QPushButton* button(const char* name, const char* text, int left, int top, int width);

  MapPanel& panel_;
  QLineEdit *name_, *type_, *heading_, *frequency_, *distance_;
  std::array<QLineEdit*, 4> weather_{};
  std::array<QPushButton*, 4> buttons_{};  // Send To GPS Lock, N1, N2, ADF
};

}  // namespace sv

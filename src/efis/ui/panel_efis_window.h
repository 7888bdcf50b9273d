#pragma once
// The Panel EFIS on screen ("EFIS2"): a frameless, resizable display inside
// the simulator's window (or on the desktop without one). Its label bar, the
// heading box among the items, keeps its places in display units at every
// width; the top line takes the bar's place on "D"; the grip at the bottom
// shows the "Height" and "Width" handles. The logic is PanelEfis; this binds it.
#include "efis/panel_efis.h"

#include <QWidget>
#include <array>

namespace sv {

class EfisView;
class EventLabel;
class ItemLabel;

class PanelEfisWindow : public QWidget {
  Q_OBJECT
 public:
  // `sim` is the simulator's window it lives in; null: a frameless window on the desktop.
  PanelEfisWindow(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, QWidget* sim);
  ~PanelEfisWindow() override;

  PanelEfis& efis() { return efis_; }
  EfisView* view() const { return view_; }
  // The bar's controls in their order along the bar (kPanelBarLefts).
  QWidget* bar_control(int i) const { return bar_[i]; }
  EventLabel* top_line() const { return line_; }
  ItemLabel* handle(bool height) const { return height ? height_ : width_; }
  ItemLabel* grip() const { return grip_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build_label_bar();
  void build_handles();
  void place_controls();
  void refresh();

  Context& ctx_;
  PanelEfis efis_;
  EfisView* view_ = nullptr;
  EventLabel* heading_ = nullptr;
  EventLabel* line_ = nullptr;
  std::array<QWidget*, kPanelBarControls> bar_{};
  std::array<ItemLabel*, kPanelBarControls> items_{};  // null for the heading box
  ItemLabel* grip_ = nullptr;
  ItemLabel* height_ = nullptr;
  ItemLabel* width_ = nullptr;
};

}  // namespace sv

#pragma once
// The Special EFIS on screen ("EFIS1"): 235 x 216 pixels without a frame,
// inside the simulator's window (or on the desktop without one), the display
// under its fixed face, the label bar along the top, the heading box that
// moves and closes the window, the six read-outs in the bezel windows and the
// ticker along the bottom edge. The logic is FixedEfis; this binds it.
#include "efis/fixed_efis.h"

#include <QWidget>
#include <array>

class QLabel;

namespace sv {

class EfisFace;
class EfisView;
class EventLabel;
class ItemLabel;

class FixedEfisWindow : public QWidget {
  Q_OBJECT
 public:
  // `sim` is the simulator's window it lives in; null: a frameless window on the desktop.
  FixedEfisWindow(Context& ctx, WeatherTickers& tickers, SimWindowHost& host, QWidget* sim);
  ~FixedEfisWindow() override;

  FixedEfis& efis() { return efis_; }
  EfisView* view() const { return view_; }
  EventLabel* heading_box() const { return heading_; }
  EventLabel* ticker() const { return ticker_; }
  QLabel* readout(const char* name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_label_bar();
  void build_readouts();
  void refresh();

  FixedEfis efis_;
  EfisView* view_ = nullptr;
  EfisFace* face_ = nullptr;
  EventLabel* heading_ = nullptr;
  EventLabel* ticker_ = nullptr;
  std::array<ItemLabel*, EfisToolbar::kItemCount> items_{};
};

}  // namespace sv

#pragma once
// What the floating EFIS window and the moving map share in their frames: the
// label bar's items painted lit or unlit, the redraw timer, topmost through
// the simulator's window host, the way back from an attached place, the
// place kept and the bar unloaded when the window closes, and the focus
// handed back to the simulator when it is activated.
#include "efis/label_bar.h"
#include "platform/sim_window_host.h"

#include <QWidget>
#include <array>
#include <memory>

namespace sv {

struct Context;
class ItemLabel;
struct Parms;
class Timer;

class BarWindow : public QWidget {
  Q_OBJECT
 public:
  ~BarWindow() override;

  ItemLabel* item(LabelBar::Item i) const { return items_[i]; }
  Timer& redraw_timer() { return *redraw_; }

  virtual void redraw_Timer() = 0;

 protected:
  BarWindow(Context& ctx, SimWindowHost& host, InstrumentWindow which, QWidget* parent);

  // The window's own bar (a member built after this part).
  virtual LabelBar& label_bar() = 0;

  // Colours every item as the bar has it lit.
  virtual void paint_items();
  void set_topmost(bool on);
  // An attached window goes back to its own place before it grows or shrinks.
  void leave_attached_place();
  // The closing window's place (twips) into its own settings.
  virtual void keep_place(Parms& parms, QPoint twips) = 0;

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  Context& ctx_;
  SimWindowHost& host_;
  std::array<ItemLabel*, LabelBar::kItemCount> items_{};
  std::unique_ptr<Timer> redraw_;

 private:
  InstrumentWindow which_;
};

}  // namespace sv

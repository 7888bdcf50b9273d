#pragma once
// "Custom Weather": the notice that custom wind or temperature layers are in
// use. It closes itself 1300 ms after it is shown.
#include <QWidget>
#include <memory>

class QLabel;

namespace sv {

class Clock;
class Timer;

class WxNotice : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kLifeMs = 1300;
  WxNotice(Clock& clock, bool winds_in_use, bool temps_in_use, QWidget* parent = nullptr);
  ~WxNotice() override;

  QLabel* winds_label() const { return winds_; }
  QLabel* temps_label() const { return temps_; }

 private:
  QLabel* winds_;
  QLabel* temps_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace sv

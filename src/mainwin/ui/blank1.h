#pragma once
// The hidden host of the windows that live inside the simulator's window (the
// GPS window and the Special and Panel EFIS). It sits off screen at 1 x 1
// twips; 1000 ms after the last hosted window closes, its timer clears GpsOpen
// and closes it.
#include <QWidget>
#include <memory>

namespace sv {

class Clock;
class Timer;
struct WindowFlags;

class Blank1 : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCloseDelayMs = 1000;
  Blank1(Clock& clock, WindowFlags& flags, QWidget* parent = nullptr);
  ~Blank1() override;

  // Armed by a hosted window as it closes.
  void arm_close();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowFlags& flags_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace sv

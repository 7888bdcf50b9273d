#pragma once
// Puts the GPS window on screen as it opens: over its host Blank1, either
// floating on top of every window (Spec_GPS "0") or inside the simulator's
// window (Spec_GPS "1" and every ATC flight). It also gives the window its
// topmost state and closes the host a second after the window has gone.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace sv {

class Blank1;
class Gps2;
class Gps2Window;
class Program;

class GpsWindowHost : public QObject {
  Q_OBJECT
 public:
  // Binds the program's GPS window; `main` is the main window it minimises.
  // `shared_blank1` gives the host the other in-simulator windows use; without
  // it this host makes and closes its own.
  GpsWindowHost(Program& program, QWidget* main, std::function<Blank1&()> shared_blank1 = {});
  ~GpsWindowHost() override;

  // The window on screen, or null.
  Gps2Window* window() const;

 private:
  void opened(Gps2& gps);
  void make_topmost();
  Blank1& blank1();

  Program& program_;
  QPointer<QWidget> main_;
  std::function<Blank1&()> shared_blank1_;
  QPointer<Blank1> blank1_;  // its own, when none is shared
  QPointer<Gps2Window> window_;
  bool inside_sim_ = false;
};

}  // namespace sv

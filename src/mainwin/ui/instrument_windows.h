#pragma once
// What the instrument switching needs of the program's windows: the main
// window's state (normal, minimised) and front, the hidden host Blank1, and
// the widget window host that places the instrument windows in the simulator
// window. Made by the main window; its hooks go quiet when it is gone. The
// EFIS and map windows join it where the program is put together
// (assembly/instrument_displays.h).
#include <QObject>
#include <QPointer>

class QWidget;

namespace sv {

class Blank1;
class Program;
class WidgetWindowHost;

class InstrumentWindows : public QObject {
  Q_OBJECT
 public:
  InstrumentWindows(Program& program, QWidget* main);
  ~InstrumentWindows() override;

  WidgetWindowHost& host() { return *host_; }
  // The hidden host, made when first asked for.
  Blank1& blank1();

 private:
  Program& program_;
  QWidget* main_;
  WidgetWindowHost* host_;  // owned by the program
  QPointer<Blank1> blank1_;
};

}  // namespace sv

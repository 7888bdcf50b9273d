#pragma once
// The program with its main window on a screen and the instrument windows
// joined to it, started in a new program folder with a waypoint active and
// the waypoint store loaded: its buttons open the instrument windows.
#include "assembly/instrument_displays.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/message_box.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace sv::test {

struct InstrumentWorld {
  QTemporaryDir home;
  ScriptedMessageBox* box = nullptr;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> main;

  explicit InstrumentWorld(QScreen* on) {
    auto b = std::make_unique<ScriptedMessageBox>();
    box = b.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(), std::move(b));
    program->ctx().folder.prepare();
    main = std::make_unique<ZazWindow>(*program);
    main->setScreen(on);
    add_instrument_displays(*program, *main);
    main->load(QString());
    Zaz& zaz = program->ctx().zaz;
    zaz.set_text(Zaz::Text8, QStringLiteral("1"));
    zaz.set_text(Zaz::FWAYP, QStringLiteral("Hartsfield Jackson Atla (KATL)"));
  }
  ProgramState& state() { return program->ctx().state; }
  Hooks& hooks() { return program->ctx().hooks; }
};

// The open window of that kind; null when none is shown.
template <typename W>
W* shown_window() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
  return nullptr;
}

}  // namespace sv::test

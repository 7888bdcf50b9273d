#pragma once
// The program with its main window on a screen and the instrument windows
// joined to it, started in a new program folder with a waypoint active and
// the waypoint store loaded: its buttons open the instrument windows. With a
// settings fault, the user's settings file is there but cannot be read: as
// test::put_stand_in puts it, or with a "read error" half-way.
#include "assembly/instrument_displays.h"
#include "file_stand_ins.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/manual_clock.h"
#include "platform/message_box.h"
#include "read_fault.h"
#include "test_context.h"
#include "shared/program_state.h"
#include "shared/zaz.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace sv::test {

inline const QByteArray kUsersSettings = "SwitchDist=9\r\nUOM=M\r\nGTOP=1500\r\nGLFT=3000\r\nAutoR=1\r\n";

struct InstrumentWorld {
  QTemporaryDir home;
  ScriptedMessageBox* box = nullptr;
  std::optional<ReadFault> read_fault;
  std::unique_ptr<Program> program;
  std::unique_ptr<ZazWindow> main;

  explicit InstrumentWorld(QScreen* on, const QString& settings_fault = {}) {
    auto b = std::make_unique<ScriptedMessageBox>();
    box = b.get();
    program = std::make_unique<Program>(home.path(), std::make_unique<ManualClock>(), std::move(b));
    const QString par = program->ctx().folder.path(QLatin1String(kParmsFile));
    if (!settings_fault.isEmpty()) write_file(par, kUsersSettings);
    program->ctx().folder.prepare();
    if (settings_fault == u"read error") read_fault.emplace(QLatin1String(kParmsFile), kUsersSettings.size() / 2);
    else if (!settings_fault.isEmpty()) put_stand_in(par, settings_fault);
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

// sv98: the program, on the embedded simulated aircraft.
#include "assembly/instrument_displays.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/app_registration.h"
#include "platform/audio/espeak_speech.h"
#include "platform/audio/qt_sound_player.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/process_starter.h"
#include "platform/registry.h"
#include "platform/qt_clock.h"
#include "platform/ui/widget_file_dialog.h"
#include "platform/ui/widget_message_box.h"

#include <QApplication>

#include <cstdio>

namespace {

// Printed as is by main on --help or -h, before any QApplication is made, so the text must match
// the arguments the program folder and window accept.
constexpr auto kUsage =
    "usage: sv98 [--home DIR] [W | REPORTFILE]\n"
    "Runs Skyvane 98 on its embedded simulated aircraft.\n"
    "  --home DIR   the program folder (else $SKYVANE_HOME, else ~/.local/share/skyvane98);\n"
    "               a new folder is filled with the shipped data\n"
    "  W            keep the weather already in the database\n"
    "  REPORTFILE   import this METAR report file at start (a relative name is taken in the program folder)\n";

// Help needs no display: it is answered before any window system is reached.
bool asks_for_help(int argc, char** argv) {
  // Starts at 1 to skip the program name; either flag anywhere in the list wins, even after other
  // arguments.
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (asks_for_help(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  QApplication app(argc, argv);
  sv::use_shipped_fonts();
  app.setQuitOnLastWindowClosed(false);  // only the main window's own close ends the program
  const QStringList args = app.arguments();
  // Whatever without_home leaves is taken, the program name dropped by mid(1), and the rest joined
  // by single spaces into the one string that window.load gets.
  const QString command_line = sv::ProgramFolder::without_home(args).mid(1).join(u' ');

  // The references are taken before the unique_ptrs are moved into Program, so main can still show
  // a message and set the parents later.
  auto boxes = std::make_unique<sv::WidgetMessageBox>();
  sv::WidgetMessageBox& box = *boxes;
  auto dialogs = std::make_unique<sv::WidgetFileDialog>();
  sv::WidgetFileDialog& dialog = *dialogs;
  sv::Program program(sv::ProgramFolder::choose(args), std::make_unique<sv::QtClock>(), std::move(boxes),
                      [] { QCoreApplication::processEvents(); }, std::move(dialogs),
                      std::make_unique<sv::DetachedProcessStarter>());
  QString error;
  // A failed prepare shows its error in a box with no parent, since no window exists yet, and ends
  // with status 1.
  if (!program.prepare(&error)) {
    box.show(error, QStringLiteral("Error!"), sv::Buttons::Ok, {});
    return 1;
  }
  // The update installer finds this installation and its simulator here.
  sv::Registry registry;
  QString unregistered;
  // A registration failure only warns; the program goes on running.
  if (!sv::register_installation(registry, program.ctx().folder.dir(), &unregistered))
    box.show(QStringLiteral("The registry could not be read or written, so the update installer will not find "
                            "this installation: %1")
                 .arg(unregistered),
             QStringLiteral("Error!"), sv::Buttons::Ok, {});
  const sv::VoiceTable voices = sv::VoiceTable::read(program.ctx().folder.path(QLatin1String(sv::kVoicesFile)));
  program.set_voice(std::make_unique<sv::EspeakSpeech>(voices), std::make_unique<sv::QtSoundPlayer>());
  sv::ZazWindow window(program);
  sv::add_instrument_displays(program, window);
  // The box and dialog are given the window as parent only once it exists, so later messages sit
  // over it.
  box.set_parent(&window);
  dialog.set_parent(&window);
  // If load fails, the program ends with status 0 without entering the event loop.
  if (!window.load(command_line)) return 0;
  return app.exec();
}

/*
 * Runs one svdrive command line. It strips the home option and every --yes, then finds the command
 * by exact name. It builds a Program with a manual clock, scripted file dialogs, a recording
 * process starter and a console message box, and prepares it. It then hands the command its parsed
 * arguments. Exit status 2 means a bad command line, 1 a failed start, and otherwise the command's
 * own status.
 */
#include "driver/driver.h"

#include "driver/console_box.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "platform/process_starter.h"
#include "shared/num.h"

namespace sv {

namespace {

// An argument starting with -- and longer than two characters is an option; it takes the next
// argument as its value unless that one also starts with --. E.g. --seconds 30 x gives seconds=30
// and positional x; --send --pick 1,2 gives send empty and pick 1,2. A bare -- is positional, and
// a repeated option keeps its last value, while raw keeps them all.
DriverArgs parse_args(const QStringList& args) {
  DriverArgs parsed;
  parsed.raw = args;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
      const bool has_value = i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--"));
      parsed.options.insert(a.mid(2), has_value ? args[++i] : QString());
    } else {
      parsed.positional.append(a);
    }
  }
  return parsed;
}

void driver_usage(QTextStream& err) {
  err << "usage: svdrive [--home DIR] [--yes] COMMAND [ARGS]\n"
         "  --yes answers Yes to the questions whose Yes replaces or changes data (a plan's\n"
         "  weather over the imported weather, an overwrite); without it they are answered No.\n"
         "  A FILE is a path as the shell gives it; a bare name that is not there is looked\n"
         "  up in the program folder.\n";
  for (const DriverCommand& c : driver_commands()) err << "  " << c.name << ' ' << c.usage << '\n';
  err.flush();
}

}  // namespace

std::optional<double> DriverArgs::number(const QString& name) const {
  if (!options.contains(name)) return std::nullopt;
  return num::parse(options.value(name));
}

// True when the option is absent; false when it is given but unparsable or not above 0, e.g.
// --speed 0 or --speed abc.
bool DriverArgs::above_zero_if_given(const QString& name) const {
  if (!has(name)) return true;
  const auto value = number(name);
  return value && *value > 0;
}

int wrong_command_line(Driven& d, const QString& why) {
  d.out << why << '\n';
  return 2;
}

int run_driver(const QStringList& all_args, QTextStream& out, QTextStream& err) {
  QStringList args = ProgramFolder::without_home(all_args);
  // removeAll drops --yes wherever it stands, so it never reaches the command's own arguments.
  const bool yes = args.removeAll(QStringLiteral("--yes")) > 0;
  if (args.isEmpty()) {
    driver_usage(err);
    return 2;
  }
  const DriverCommand* command = nullptr;
  for (const DriverCommand& c : driver_commands())
    if (args[0] == QLatin1String(c.name)) command = &c;
  if (!command) {
    err << "svdrive: unknown command " << args[0] << '\n';
    driver_usage(err);
    return 2;
  }
  // The references are taken before the unique_ptrs move into Program, so Driven can still reach
  // the clock, dialogs, starter and box.
  auto clock = std::make_unique<ManualClock>();
  ManualClock& manual = *clock;
  auto dialogs = std::make_unique<ScriptedFileDialog>();
  ScriptedFileDialog& files = *dialogs;
  auto starter = std::make_unique<RecordingProcessStarter>();
  RecordingProcessStarter& programs = *starter;
  auto console = std::make_unique<ConsoleMessageBox>(out, yes);
  ConsoleMessageBox& box = *console;
  Program program(ProgramFolder::choose(all_args), std::move(clock), std::move(console), [] {}, std::move(dialogs),
                  std::move(starter));
  QString error;
  if (!program.prepare(&error)) {
    err << "svdrive: " << error << '\n';
    return 1;
  }
  Driven driven{program, manual, out, files, programs, box};
  const int status = command->run(driven, parse_args(args.mid(1)));
  out.flush();
  return status;
}

}  // namespace sv

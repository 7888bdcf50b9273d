#pragma once
// The headless driver: the program's logic without windows, on simulated
// time, for tests, benchmarks and demonstrations. One command per run.
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace sv {

class ConsoleMessageBox;
class ManualClock;
class Program;
class RecordingProcessStarter;
class ScriptedFileDialog;

// The longest simulated run a duration option asks for (some 30,000 years):
// a larger number stops there rather than overflow the clock's count.
inline constexpr double kLongestRunMs = 1e15;

// The arguments after the command name: "--name value" options and the rest in order.
struct DriverArgs {
  QStringList positional;
  QHash<QString, QString> options;
  QStringList raw;  // the arguments as given, for options that may repeat

  bool has(const QString& name) const { return options.contains(name); }
  QString text(const QString& name, const QString& fallback = {}) const { return options.value(name, fallback); }
  // The option as a number; nothing when it is missing or not a number.
  std::optional<double> number(const QString& name) const;
  // False when the option is given but is not a number above 0.
  bool above_zero_if_given(const QString& name) const;
};

// What a command runs on: the program on simulated time, and where it prints.
struct Driven {
  Program& program;
  ManualClock& clock;
  QTextStream& out;
  ScriptedFileDialog& files;  // a command queues the files its file dialogs choose
  RecordingProcessStarter& programs;  // the programs the logic would have started
  ConsoleMessageBox& box;             // the boxes shown so far
};

// A command line the command cannot run: prints why and gives the exit status 2.
int wrong_command_line(Driven& d, const QString& why);

struct DriverCommand {
  const char* name;
  const char* usage;
  int (*run)(Driven& d, const DriverArgs& args);
};

// Every command the driver knows, in the order the usage lists them.
const QList<DriverCommand>& driver_commands();

// Runs one command line (without the program name); returns the exit status.
int run_driver(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace sv

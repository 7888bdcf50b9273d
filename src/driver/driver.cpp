#include "driver/driver.h"

#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "platform/process_starter.h"
#include "shared/num.h"

namespace sv {

namespace {

// Prints each box and answers with its default button.
class ConsoleMessageBox final : public MessageBox {
 public:
  explicit ConsoleMessageBox(QTextStream& out) : out_(out) {}
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle) override {
    out_ << '[' << title << "] " << text << Qt::endl;
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? kOk : kYes;
  }

 private:
  QTextStream& out_;
};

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

void usage(QTextStream& err) {
  err << "usage: svdrive [--home DIR] COMMAND [ARGS]\n";
  for (const DriverCommand& c : driver_commands()) err << "  " << c.name << ' ' << c.usage << '\n';
  err.flush();
}

}  // namespace

std::optional<double> DriverArgs::number(const QString& name) const {
  if (!options.contains(name)) return std::nullopt;
  return num::parse(options.value(name));
}

int run_driver(const QStringList& all_args, QTextStream& out, QTextStream& err) {
  const QStringList args = ProgramFolder::without_home(all_args);
  if (args.isEmpty()) {
    usage(err);
    return 2;
  }
  const DriverCommand* command = nullptr;
  for (const DriverCommand& c : driver_commands())
    if (args[0] == QLatin1String(c.name)) command = &c;
  if (!command) {
    err << "svdrive: unknown command " << args[0] << '\n';
    usage(err);
    return 2;
  }
  auto clock = std::make_unique<ManualClock>();
  ManualClock& manual = *clock;
  auto dialogs = std::make_unique<ScriptedFileDialog>();
  ScriptedFileDialog& files = *dialogs;
  auto starter = std::make_unique<RecordingProcessStarter>();
  RecordingProcessStarter& programs = *starter;
  Program program(ProgramFolder::choose(all_args), std::move(clock), std::make_unique<ConsoleMessageBox>(out),
                  [] {}, std::move(dialogs), std::move(starter));
  QString error;
  if (!program.prepare(&error)) {
    err << "svdrive: " << error << '\n';
    return 1;
  }
  Driven driven{program, manual, out, files, programs};
  const int status = command->run(driven, parse_args(args.mid(1)));
  out.flush();
  return status;
}

}  // namespace sv

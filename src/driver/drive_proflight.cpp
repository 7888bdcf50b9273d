// svdrive proflight-detect and convert-pfp: the outside planner's link as the
// start-up and the main window's Load run it, with the user's answer given.
#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "planning/proflight/proflight_convert.h"
#include "planning/proflight/proflight_detect.h"
#include "planning/proflight/proflight_files.h"
#include "platform/process_starter.h"
#include "shared/program_state.h"
#include "shared/sim_link.h"
#include "shared/text_file.h"
#include "shared/zaz.h"

#include <QFileInfo>

namespace sv {

namespace {

// Prints each box as the console does; answers one question with the given
// answer and every other box with its first button.
class AnsweringBox final : public MessageBox {
 public:
  // The console is held by reference, so it has to outlive the box.
  AnsweringBox(MessageBox& console, const char* question, int answer)
      : console_(console), question_(QLatin1String(question)), answer_(answer) {}
  // Every box still goes to the console, so its text is printed. Only a text exactly equal to the
  // question gets the given answer; any other text gets what the console returned.
  int show(const QString& text, const QString& title, Buttons buttons, BoxStyle style) override {
    const int first = console_.show(text, title, buttons, style);
    return text == question_ ? answer_ : first;
  }

 private:
  MessageBox& console_;
  QString question_;
  int answer_;
};

// Builds a context from the caller's members with the answering box in the message-box place, so
// code run with it asks that box.
Context answering(Context& ctx, MessageBox& box) {
  return Context{ctx.state, ctx.zaz, ctx.folder, ctx.slot, ctx.clock, ctx.random, ctx.sim, box, ctx.hooks, ctx.files,
                 ctx.programs, ctx.yield};
}

// One line per recorded start: the program, then each argument in brackets.
void print_starts(QTextStream& out, const RecordingProcessStarter& programs) {
  for (const auto& s : programs.started) {
    out << "start " << s.program;
    for (const QString& a : s.arguments) out << " [" << a << ']';
    out << '\n';
  }
}

// The value lines of the module (gVis, RwyWinds, RwyClouds), blanks dropped.
void print_module_values(QTextStream& out, const QString& path) {
  out << "module " << path << '\n';
  // An unreadable module prints only its header line; lines that do not start with a space are
  // skipped.
  for (const QString& line : text::read_lines(path).value_or(QStringList()))
    if (line.startsWith(u' ')) out << "  " << line.trimmed() << '\n';
}

}  // namespace

// Any --answer other than "cancel" answers OK. The exit code is 0 either way; the last line tells
// whether the start-up went on.
int drive_proflight_detect(Driven& d, const DriverArgs& args) {
  const QString answer = args.text(QStringLiteral("answer"), QStringLiteral("ok"));
  AnsweringBox box(d.program.ctx().box, kProFlightDetected, answer == u"cancel" ? kCancel : kOk);
  Context ctx = answering(d.program.ctx(), box);
  const bool goes_on = ProFlight_Detect(ctx);
  const QString fs_dir = ProFlightSettings::read().fs_dir;
  d.out << "mode " << ctx.state.ProFlightMode << '\n';
  // The module line is printed only when a folder is set and the module exists there as a file.
  if (!fs_dir.isEmpty() && QFileInfo(proflight_module_path(fs_dir)).isFile())
    d.out << "module " << proflight_module_path(fs_dir) << '\n';
  print_starts(d.out, d.programs);
  if (ctx.folder.exists(QLatin1String(kProFlightMarker))) d.out << kProFlightMarker << '\n';
  d.out << (goes_on ? "the start-up goes on\n" : "the program ends\n");
  return 0;
}

int drive_convert_pfp(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "svdrive convert-pfp: FILE.pfp is required");
  const QString pfp = resolve_file(d.program.ctx(), args.positional[0]);
  if (args.has(QStringLiteral("weather"))) {
    // With weather loaded the compiler's question leads to the adventure with it.
    Context& ctx = d.program.ctx();
    // The weather is imported near the simulated aircraft's current position.
    if (!import_weather_near(ctx, resolve_file(ctx, args.text(QStringLiteral("weather"))), ctx.sim.get_curr_lat(),
                             ctx.sim.get_curr_lon())) {
      d.out << "svdrive convert-pfp: the weather file was not imported\n";
      return 1;
    }
  }
  // Only "yes" gives the Yes answer; a missing option or any other value answers No.
  const bool yes = args.text(QStringLiteral("answer"), QStringLiteral("no")) == u"yes";
  AnsweringBox box(d.program.ctx().box, kCompileQuestion, yes ? kYes : kNo);
  Context ctx = answering(d.program.ctx(), box);
  ctx.state.ProFlightMode = 1;
  d.files.answers = {pfp};
  const bool loaded = load_plan(ctx);
  const QString fpl = ctx.state.proflight.ProFlightFpl;
  // The written plan is printed only when its path names an existing file.
  if (QFileInfo(fpl).isFile()) {
    d.out << "wrote " << fpl << '\n';
    for (const QString& line : text::read_lines(fpl).value_or(QStringList())) d.out << "  " << line << '\n';
  }
  // value(1) yields an empty string when the file has fewer than two lines or cannot be read.
  d.out << "line 2 of " << QFileInfo(pfp).fileName() << ": "
        << text::read_lines(pfp).value_or(QStringList()).value(1) << '\n';
  const QString fs_dir = ProFlightSettings::read().fs_dir;
  // Module values are printed only after a Yes answer that actually started a program.
  if (yes && !d.programs.started.isEmpty()) print_module_values(d.out, proflight_module_path(fs_dir));
  print_starts(d.out, d.programs);
  d.out << "route " << ctx.zaz.RouteRows() << " rows\n";
  for (int i = 0; i < ctx.zaz.RouteRows(); ++i)
    d.out << "  " << ctx.zaz.WaypLst()[i] << " | " << ctx.zaz.AltLst()[i] << " | " << ctx.zaz.SpdLst()[i] << '\n';
  // A failed load still prints all of the above, and then exits with 1.
  return loaded ? 0 : 1;
}

}  // namespace sv

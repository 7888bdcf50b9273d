/*
 * Decides at start-up whether the outside planner's compatibility mode is on, and starts the
 * planner's adventure compiler on request. ProFlight_Detect reads the planner's settings and
 * stores the ATC folder in the shared state. It then either turns the mode on, or writes the
 * default module and asks the user, and its result tells the caller whether start-up may go on.
 * ProFlight_Compile reads the settings again for the folder, builds one compiler argument from the
 * ATC folder and PlanTitle, and marks the adventure started only once the compiler has started.
 */
#include "planning/proflight/proflight_detect.h"

#include "planning/proflight/proflight_files.h"
#include "planning/proflight/proflight_module.h"
#include "platform/message_box.h"
#include "platform/process_starter.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"

#include <QFileInfo>

namespace sv {

namespace {

// The module's name as stored on disk, or empty text when there is no such file.
QString stored_module_name(const QString& fs_dir) {
  // The name comes from the path found by the case-ignoring lookup, and the caller compares it
  // exactly with kModuleName.
  const QFileInfo file(proflight_module_path(fs_dir));
  return file.isFile() ? file.fileName() : QString();
}

}  // namespace

bool ProFlight_Detect(Context& ctx) {
  const ProFlightSettings settings = ProFlightSettings::read();
  // A registry that could not be read is no answer: nothing is written on its word.
  if (!settings.error.isEmpty()) {
    ctx.box.show(QStringLiteral("ProFlight 98's settings could not be read, so ProFlight compatibility mode is not "
                                "looked for this time: %1.")
                     .arg(settings.error),
                 QStringLiteral("Notice!"));
    return true;
  }
  // With no planner folder nothing in the state changes, so ProFlightMode keeps whatever value it
  // had.
  if (settings.fs_dir.isEmpty()) return true;
  ProgramState& s = ctx.state;
  // The ATC folder is stored before the mode test, so it is set even when the module turns out not
  // to be selected.
  s.proflight.ProFlightDir = proflight_atc_dir(settings.fs_dir);

  const QString module = QLatin1String(kModuleName);
  // The first of the three slots that equals the module's name is kept; value() gives empty text
  // for a missing slot. Example: slots {"A.mod", "Skyvane98.mod", ""} end with the second one
  // selected.
  QString selected = settings.module_names.value(0);
  if (selected != module) selected = settings.module_names.value(1);
  if (selected != module) selected = settings.module_names.value(2);
  if (selected == module && stored_module_name(settings.fs_dir) == module) {
    s.ProFlightMode = 1;
    return true;
  }

  // The existing module file is overwritten with default values before the user is asked; if the
  // write fails, start-up goes on without asking.
  if (!text::write_lines(proflight_module_path(settings.fs_dir), default_module_lines())) return true;
  s.wx.MsgAnswer = static_cast<int16_t>(
      ctx.box.show(QLatin1String(kProFlightDetected), QLatin1String(kAppTitle), Buttons::OkCancel));
  if (s.wx.MsgAnswer == kCancel) {
    ctx.box.show(QLatin1String(kProFlightDisabled), QLatin1String(kAppTitle), Buttons::Ok);
    // The marker's write result is not checked; the notice has already been shown.
    text::write_lines(ctx.folder.path(QLatin1String(kProFlightMarker)), {QLatin1String(kMarkerLine)});
    return true;
  }
  // Without the planner's ATC program the start-up goes on as usual.
  const QString atc = proflight_path(settings.fs_dir, {QStringLiteral("ProATC"), QStringLiteral("ProFlightATC.exe")});
  // start() is true once the ATC program has started, which makes this false and ends the program.
  return !ctx.programs.start(atc, {QStringLiteral("/O")});
}

bool ProFlight_Compile(Context& ctx, QString* error) {
  ProgramState& s = ctx.state;
  if (s.PlanTitle.contains(u',')) {
    if (error) *error = QStringLiteral("the plan's file name %1 holds a comma, which the compiler cannot take").arg(s.PlanTitle);
    return false;
  }
  const QString fs_dir = ProFlightSettings::read().fs_dir;
  if (fs_dir.isEmpty()) {
    if (error) *error = QStringLiteral("ProFlight 98's folder (FS Dir) is not set");
    return false;
  }
  const QString atc_dir = proflight_atc_dir(fs_dir);
  const QString compiler = proflight_path(fs_dir, {QStringLiteral("ProATC"), QStringLiteral("proflightatc.exe")});
  // Example: ATC folder "C:/FS/ProFlight98/ProATC" and title "KSEA" give the single argument
  // "/c,C:/FS/ProFlight98/ProATC/,KSEA".
  if (!ctx.programs.start(compiler, {QStringLiteral("/c,") + atc_dir + QStringLiteral("/,") + s.PlanTitle}, error))
    return false;
  // Set only after a successful start, so a failed start leaves AdventureStarted as it was.
  s.AdventureStarted = 1;
  return true;
}

}  // namespace sv

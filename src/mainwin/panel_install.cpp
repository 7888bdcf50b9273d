/*
 * Installs the gauge into the simulator in two presses and starts the panel program on it. The
 * first press copies the gauge beside the chosen simulator program and records the copy's path as
 * the first line of pnl.set. installed_gauge reads that line back, and its result decides whether
 * a press installs the gauge or configures a panel. Configuring reads the chosen Panel.cfg, adds a
 * Window Titles entry and a new WindowNN section, and writes a backup of the untouched file before
 * the changed one.
 */
#include "mainwin/panel_install.h"

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/private_profile.h"
#include "platform/process_starter.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace sv {

namespace {

// Copies a file over any file of that name; the target is written whole or not at all.
bool copy_replacing(const QString& from, const QString& to) { return text::copy_file(from, to); }

PanelInstall install_gauge(Context& ctx) {
  ctx.box.show(QLatin1String(kFindSimulator), QLatin1String(kAppTitle), Buttons::Ok);
  const QString program =
      ctx.files.open_file(ctx.folder.dir(), QStringLiteral("Fltsim98.exe|Fltsim98.exe")).value_or(QString());
  if (program.isEmpty()) return PanelInstall::Cancelled;
  // The gauge goes into the Gauges subfolder beside the chosen program, replacing any gauge of
  // that name.
  const QString target = QFileInfo(program).absoluteDir().filePath(QStringLiteral("Gauges/") + kGaugeFile);
  if (!copy_replacing(ctx.folder.path(kGaugeFile), target)) return PanelInstall::Cancelled;
  if (!text::write_lines(ctx.folder.path(kGaugeSetFile), {QDir::toNativeSeparators(target)}))
    return PanelInstall::Cancelled;
  return PanelInstall::GaugeInstalled;
}

PanelInstall fail(Context& ctx, const QString& panel, const QString& why) {
  ctx.box.show(QStringLiteral("%1 could not be configured: %2 The panel was not changed.").arg(panel, why),
               QStringLiteral("Error!"), Buttons::Ok);
  return PanelInstall::Failed;
}

PanelInstall configure_panel(Context& ctx, const QString& gauge, const QString& size_box) {
  // The gauge lies in the simulator's Gauges folder; the aircraft are beside it.
  const QDir simulator = QFileInfo(QFileInfo(gauge).absolutePath()).absoluteDir();
  const QString aircraft = simulator.filePath(QStringLiteral("Aircraft"));
  const QString panel =
      ctx.files.open_file(aircraft, QStringLiteral("Panel File (Panel.cfg)|Panel.cfg")).value_or(QString());
  if (panel.isEmpty()) return PanelInstall::Cancelled;
  // The last three characters are swapped for "xbk", so Panel.cfg gets Panel.xbk; its presence
  // alone marks the panel as done.
  const QString backup = panel.left(panel.size() - 3) + QStringLiteral("xbk");
  if (QFileInfo::exists(backup)) {
    ctx.box.show(QLatin1String(kPanelDone), QLatin1String(kAppTitle), Buttons::Ok);
    return PanelInstall::AlreadyDone;
  }

  QString unread;
  const std::optional<QByteArray> read = text::read_file(panel, &unread);
  if (!read) return fail(ctx, panel, QStringLiteral("the file cannot be read (%1).").arg(unread));
  const QByteArray& original = *read;
  PrivateProfile profile(original);
  // Window numbers come from the panel as read, before anything is added.
  const int number = next_window_number(profile.sections());

  const int16_t size = gauge_size(size_box);
  // The size is stored in GPSWidth here, before the picture copy and the writes.
  ctx.state.parms.GPSWidth = size;

  const QDir panel_dir = QFileInfo(panel).absoluteDir();
  // The gauge picture is copied beside the panel file before the panel is touched, so a failure
  // here leaves the panel unchanged.
  if (!copy_replacing(ctx.folder.path(kGaugeBitmap), panel_dir.filePath(kGaugeBitmap)))
    return fail(ctx, panel, QStringLiteral("the gauge picture %1 cannot be copied into the panel folder.")
                                .arg(QLatin1String(kGaugeBitmap)));
  profile.write_string(QStringLiteral("Window Titles"), window_name(number), QStringLiteral("Skyvane GPS"));
  profile.write_section(window_name(number), gauge_section(number, size));

  // The backup marks the panel as configured, so it exists only beside a changed panel.
  if (!text::write_bytes(backup, original))
    return fail(ctx, panel, QStringLiteral("its backup cannot be written."));
  if (!text::write_bytes(panel, profile.bytes())) {
    // Removing the backup keeps the panel unmarked when its own write failed, so a later press can
    // try again.
    QFile::remove(backup);
    return fail(ctx, panel, QStringLiteral("the file cannot be written."));
  }
  ctx.box.show(panel + QStringLiteral(" has been configured!"), QLatin1String(kAppTitle), Buttons::Ok);
  return PanelInstall::Configured;
}

}  // namespace

bool place_built_gauge(const ProgramFolder& folder, const QString& beside) {
  if (folder.exists(QLatin1String(kGaugeFile))) return true;
  const QString built = QDir(beside).filePath(QLatin1String(kGaugeFile));
  return QFileInfo::exists(built) && copy_replacing(built, folder.path(QLatin1String(kGaugeFile)));
}

QString installed_gauge(const ProgramFolder& folder) {
  const auto lines = text::read_lines(folder.path(kGaugeSetFile));
  if (!lines || lines->isEmpty() || lines->first().isEmpty()) return {};
  return QFileInfo::exists(lines->first()) ? lines->first() : QString();
}

bool open_panel(Context& ctx, const QString& beside) {
  const QString gauge = installed_gauge(ctx.folder);
  if (gauge.isEmpty()) {
    ctx.box.show(QLatin1String(kNoGaugeInstalled), QLatin1String(kAppTitle), Buttons::Ok, {Icon::Information});
    return false;
  }
  QString error;
  const QString program = QDir(beside).filePath(QLatin1String(kPanelProgram));
  // The gauge is passed as an absolute path after --gauge; if the start fails, the starter's error
  // text is shown.
  if (ctx.programs.start(program, {QStringLiteral("--gauge"), QFileInfo(gauge).absoluteFilePath()}, &error))
    return true;
  ctx.box.show(QStringLiteral("The panel could not be started: %1").arg(error), QStringLiteral("Error!"), Buttons::Ok,
               {Icon::Critical});
  return false;
}

int next_window_number(const QStringList& sections) {
  // Names must match whole, in any case: "WINDOW03" counts but "Window03x" does not.
  static const QRegularExpression kWindow(QStringLiteral("^window(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
  // Past this the next window's ident would not fit in an int.
  constexpr int kHighest = std::numeric_limits<int>::max() / 50 - 2;
  int next = 0;
  for (const QString& s : sections) {
    const auto m = kWindow.match(s);
    bool ok = false;
    // A number too large for toInt fails ok and is passed over like a non-matching section.
    // Window00 and Window07 give 8; no window section gives 0.
    const int number = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    if (ok && number <= kHighest) next = std::max(next, number + 1);
  }
  return next;
}

// The number is padded to two digits; 123 stays Window123.
QString window_name(int number) { return QStringLiteral("Window%1").arg(number, 2, 10, QLatin1Char('0')); }

// Example: 2 gives 50 * 3 - 10 = 140.
int window_ident(int number) { return 50 * (number + 1) - 10; }

int16_t gauge_size(const QString& size_box) {
  const auto number = num::parse(size_box);
  const auto size = number ? num::to_int16(*number) : std::nullopt;
  // Example: "300" gives 300, while "150" or a value num::to_int16 rejects gives 440.
  return size && *size >= 200 ? *size : int16_t(440);
}

QStringList gauge_section(int number, int size) {
  // The size fills both size_mm and the last field of the gauge line.
  return {QStringLiteral("file=") + kGaugeBitmap,
          QStringLiteral("size_mm=%1").arg(size),
          QStringLiteral("window_size_ratio=1"),
          QStringLiteral("position=0"),
          QStringLiteral("Visible=1"),
          QStringLiteral("ident=%1").arg(window_ident(number)),
          QStringLiteral("gauge00=SVGPS, 0, 0, %1").arg(size)};
}

PanelInstall install_panel_gauge(Context& ctx, const QString& size_box) {
  const QString gauge = installed_gauge(ctx.folder);
  // Without a recorded gauge that still exists, this press installs one, and the panel needs a
  // second press.
  if (gauge.isEmpty()) return install_gauge(ctx);
  return configure_panel(ctx, gauge, size_box);
}

}  // namespace sv

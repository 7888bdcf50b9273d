// The Get METAR windows' logic from the command line: Auto-Download, the
// configuration's Save, and the browser pane's road to a saved page.
#include "driver/driver.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "platform/system_dial_up.h"
#include "platform/url_opener.h"
#include "shared/text_file.h"
#include "wxfetch/config_form.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/int_cfg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace sv {

namespace {

// The Get METAR window's services on the program: the system's network for
// dial-up, and no desktop browser.
struct GetmetDrive {
  // Members are built in declaration order, so dial and opener already exist when services is
  // built on them; moving services above them would hand it unbuilt objects.
  explicit GetmetDrive(Driven& d) : driven(d), services(d.program.ctx(), dial, opener) {}
  Driven& driven;
  SystemDialUp dial;
  RecordingUrlOpener opener;
  GetMetarServices services;
};

// Runs the event loop, with simulated time following real time, until `done`
// or a dial has ended disconnected; false then, or after `limit_ms`.
template <typename Done>
bool run_until(GetmetDrive& g, Done done, qint64 limit_ms) {
  QElapsedTimer real;
  real.start();
  qint64 simulated = 0;
  while (!done()) {
    // A selected log line that starts with the disconnected code and a space means the dial has
    // ended, so the wait gives up early.
    if (g.services.log.selected().startsWith(QString::number(ras::kDisconnected) + u' ')) return false;
    if (real.elapsed() > limit_ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Simulated time moves by exactly the real time since the last step: if 45 ms have passed and
    // 20 were already counted, the clock advances 25 ms, so timers on the simulated clock fire at
    // real pace.
    g.driven.clock.advance(real.elapsed() - simulated);
    simulated = real.elapsed();
  }
  return true;
}

// Waits 30 s past the services' own transfer timeout, so a transfer timeout of 60000 ms gives a
// limit of 90000 ms.
qint64 transfer_limit(const GetmetDrive& g) { return g.services.transfer_timeout_ms + 30000; }

}  // namespace

int drive_get_metar(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1) return wrong_command_line(d, "get-metar: name one address");
  GetmetDrive g(d);
  GetMetar& getmet = g.services.open_getmet();
  getmet.set_Combo1(args.positional[0]);
  getmet.set_Check1(!args.has("no-import"));
  QString bytes;
  QObject::connect(&getmet, &GetMetar::statusChanged, [&d](const QString& status) { d.out << status << '\n'; });
  QObject::connect(&getmet, &GetMetar::changed, [&] {
    // Prints the view's bytes only when they differ from the last ones printed, so repeated change
    // signals do not repeat the text, and empty bytes are not printed.
    if (getmet.view().bytes == bytes) return;
    bytes = getmet.view().bytes;
    if (!bytes.isEmpty()) d.out << bytes << '\n';
  });
  bool saved = false, ended = false;
  QObject::connect(&getmet, &GetMetar::saved, [&](qint64 size) {
    saved = true;
    d.out << "saved zaz.txt " << size << " bytes\n";
  });
  QObject::connect(&getmet, &GetMetar::transferEnded, [&] { ended = true; });
  getmet.Command2_Click();
  if (!run_until(
          g, [&] { return ended; }, transfer_limit(g))) {
    d.out << "get-metar: no connection was made\n";
    return 1;
  }
  // A transfer that ended without the saved signal fails with no message of its own.
  if (!saved) return 1;
  if (!args.has("no-import")) {
    const ProgramState& s = d.program.ctx().state;
    d.out << "StationCount=" << s.stations.StationCount() << '\n';
    d.out << "WaypCount=" << s.waypoints.WaypCount << '\n';
  }
  return 0;
}

int drive_metar_config(Driven& d, const DriverArgs& args) {
  // Equal answers mean both options or neither were given, and both cases are refused.
  if (args.has("entry") == args.has("own"))
    return wrong_command_line(d, "metar-config: give either --entry NAME or --own");
  GetmetDrive g(d);
  g.services.open_getmet();
  ConfigForm form(g.services);
  form.Form_Load();
  if (args.has("own")) {
    form.set_Check1(true);
  } else {
    const int row = static_cast<int>(form.lstEntries().indexOf(args.text("entry")));
    if (row < 0) {
      d.out << "metar-config: no phone-book entry " << args.text("entry")
            << "; there are: " << form.lstEntries().join(QStringLiteral(", ")) << '\n';
      return 2;
    }
    form.lstEntries_Click(row);
  }
  if (args.has("keys")) {
    // The first character of --keys goes to Text2 and the second to Text3: "ab" gives "a" and "b",
    // while a one-character value leaves Text3 empty.
    form.set_Text2(args.text("keys").left(1));
    form.set_Text3(args.text("keys").mid(1, 1));
  }
  const bool saved = form.Command1_Click();
  d.out << kIntCfg << ":\n";
  // The file is listed whether or not the save succeeded; when it cannot be read, only the header
  // line is printed.
  for (const QString& line :
       text::read_lines(d.program.ctx().folder.path(QLatin1String(kIntCfg))).value_or(QStringList()))
    d.out << "  " << line << '\n';
  return saved ? 0 : 1;
}

int drive_browse(Driven& d, const DriverArgs& args) {
  if (args.positional.size() != 1 || !args.has("save"))
    return wrong_command_line(d, "browse: name one address and --save FILE");
  GetmetDrive g(d);
  GetMetar& getmet = g.services.open_getmet();
  getmet.set_Check1(false);
  getmet.set_Combo1(args.positional[0]);
  BrowserPane& pane = getmet.pane();
  // A page counts as loaded once the pane is shown and has stopped loading.
  const auto loaded = [&] { return getmet.view().pane_shown && !pane.loading(); };
  getmet.Command9_Click();
  if (!run_until(g, loaded, transfer_limit(g))) {
    d.out << "browse: the page did not load\n";
    return 1;
  }
  if (args.has("follow")) {
    // Links are numbered from 1; a missing or non-numeric --follow becomes 0 and is refused along
    // with the link count.
    const int k = static_cast<int>(args.number("follow").value_or(0));
    const QList<QUrl> links = pane.links();
    if (k < 1 || k > links.size()) {
      d.out << "browse: the page has " << links.size() << " links\n";
      return 2;
    }
    pane.follow(links[k - 1]);
    if (!run_until(g, loaded, transfer_limit(g))) return 1;
  }
  // A relative --save path is placed in the program folder.
  const QString file =
      QFileInfo(args.text("save")).isAbsolute() ? args.text("save") : d.program.ctx().folder.path(args.text("save"));
  d.files.answers = {file};
  getmet.Command10_Click();
  d.out << "URL box: " << getmet.view().Combo1 << '\n';
  const QFileInfo written(file);
  // Success is judged only by whether the file exists after the save step.
  if (!written.exists()) return 1;
  d.out << "wrote " << written.size() << " bytes to " << file << '\n';
  return 0;
}

}  // namespace sv

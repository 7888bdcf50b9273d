/*
 * Runs the Get METAR window's download road and its controls. Form_Load resets the view and shared
 * values, starts the clock, reads metlist.txt and int.cfg, and sets the Dial button. Dial and
 * Auto-Download empty the progress log and dial; the poll reads the log's last line, and on "8192
 * Connected" Start_Download fetches unless the dial came from the browser road. The fetcher's
 * signals drive the lamps, byte count and status, and on_finished writes zaz.txt, hangs up and may
 * run the import. DlIdle -1 makes the poll do nothing.
 */
#include "wxfetch/get_metar.h"

#include "platform/dial_up.h"
#include "platform/message_box.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "weather/import_commands.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/int_cfg.h"
#include "wxfetch/met_edit.h"
#include "wxfetch/metlist.h"

#include <QLocale>

namespace sv {

namespace {

// Whole progress-log lines: the state number, a blank, then the state text, as the log writes
// them.
const QString kConnectDeviceLine = QStringLiteral("2 Connect Device");
const QString kAuthenticateLine = QStringLiteral("5 Authenticate");
const QString kConnectedLine = QStringLiteral("8192 Connected");

QString byte_count(qint64 n) { return QLocale::system().toString(n); }

// The time as the regional settings write it, to the second, without a time zone.
QString clock_time(const QTime& time) {
  // The long format's time-zone letter 't' is dropped and the rest trimmed; for example, "HH:mm:ss
  // t" becomes "HH:mm:ss".
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return QLocale::system().toString(time, format.trimmed());
}

}  // namespace

GetMetar::GetMetar(GetMetarServices& services)
    : services_(services),
      timer1_(services.ctx.clock.make_timer()),
      timer2_(services.ctx.clock.make_timer()),
      timer3_(services.ctx.clock.make_timer()) {
  // Every timer starts stopped; Form_Load starts them.
  for (Timer* t : {timer1_.get(), timer2_.get(), timer3_.get()}) t->stop();
  timer1_->on_timeout = [this] {
    show_clock();
    emit changed();
  };
  timer2_->on_timeout = [this] {
    // While RasState holds the connected line, ticks do nothing, so only the poll that saw the
    // connection starts the download.
    if (values().RasState != kConnectedLine) Check_Dial_Progress();
  };
  timer3_->on_timeout = [this] {
    // Waits for the Connected status that the poll sets in browse mode, then shows the pane once
    // and stops itself.
    if (v_.Label1 != QLatin1String(kStatusConnected)) return;
    show_pane_and_navigate();
    timer3_->stop();
    emit changed();
  };
  connect(&fetcher_, &HttpFetcher::receiving, this, &GetMetar::on_receiving);
  connect(&fetcher_, &HttpFetcher::progress, this, &GetMetar::on_progress);
  connect(&fetcher_, &HttpFetcher::failed, this, &GetMetar::on_failed);
  connect(&fetcher_, &HttpFetcher::finished, this, &GetMetar::on_finished);
  connect(&pane_, &BrowserPane::DownloadBegin, this, [this] {
    v_.green = true;
    emit changed();
  });
  connect(&pane_, &BrowserPane::DownloadComplete, this, [this] {
    v_.green = false;
    v_.Combo1 = pane_.location();
    emit changed();
  });
}

GetMetar::~GetMetar() = default;

GetMetarValues& GetMetar::values() { return services_.ctx.state.getmet; }

void GetMetar::set_status(const QString& status) {
  v_.Label1 = status;
  emit statusChanged(status);
}

void GetMetar::set_Combo1(const QString& address) { v_.Combo1 = address; }

void GetMetar::set_Check1(bool checked) { v_.Check1 = checked; }

void GetMetar::set_Text1(const QString& entry) {
  v_.Text1 = entry;
  emit changed();
}

// Dial stays disabled where the user makes the connection, and where there is
// no dial-up networking to dial with.
void GetMetar::enable_dial(bool on) {
  v_.Command8 = on && values().DialMode != u"no" && services_.dial.available();
  emit changed();
}

void GetMetar::show_clock() {
  const QDateTime now = services_.ctx.clock.now();
  v_.Label2 = QStringLiteral("Todays Date: ") + QLocale::system().toString(now.date(), QLocale::ShortFormat);
  v_.Label3 = QStringLiteral("Current Time: ") + clock_time(now.time());
}

void GetMetar::Form_Load() {
  Context& ctx = services_.ctx;
  // A fresh view on every load drops the lamps, buttons and address of an earlier session.
  v_ = GetmetView();
  loaded_ = true;
  after_dial_ = false;
  fetcher_.set_limits(services_.transfer_timeout_ms, services_.size_cap);
  pane_.set_limits(services_.transfer_timeout_ms, services_.size_cap);
  pane_.reset();
  GetMetarValues& g = values();
  // Shared values get their defaults before int.cfg is read, so a missing or unreadable file
  // leaves entry "none" and dial mode "yes".
  g.DlIdle = -1;
  g.BrowseMode = 0;
  g.CfgURL = QStringLiteral("temp");
  g.DialEntry = QStringLiteral("none");
  g.DialMode = QStringLiteral("yes");
  show_clock();
  timer1_->start(1000);
  // The poll and the navigation wait run from the moment they get an interval.
  timer2_->start(0);
  timer3_->start(0);
  QString list_error;
  if (const std::optional<QStringList> list = read_metlist(ctx.folder, &list_error)) v_.Combo1_list = *list;
  // The error is reported whenever its text is set, whether or not a list came back.
  if (!list_error.isEmpty()) ctx.box.show(metlist_error_text(list_error), QStringLiteral("Error!"), Buttons::Ok);
  enable_dial(true);
  // Without int.cfg the entry mirror stays empty, which entry_is_none treats as "none".
  if (!ctx.folder.exists(QLatin1String(kIntCfg))) {
    emit changed();
    ctx.box.show(QLatin1String(kNotConfiguredMessage), QLatin1String(kAppTitle), Buttons::Ok);
    return;
  }
  QString error;
  if (const std::optional<IntCfg> cfg = read_int_cfg(ctx.folder, &error)) {
    v_.Combo1 = cfg->CfgURL;
    IntCfg kept = *cfg;
    kept.CfgURL = g.CfgURL;  // line 1 goes into the address box only
    kept.store_in(g);
  } else {
    ctx.box.show(error, QStringLiteral("Error!"), Buttons::Ok);
  }
  // Set again because int.cfg may have stored DialMode "no".
  enable_dial(true);
  v_.Text1 = g.DialEntry;
  emit changed();
}

bool GetMetar::reload_list() {
  const std::optional<QStringList> list = read_metlist(services_.ctx.folder);
  if (!list) return false;
  v_.Combo1_list = *list;
  emit changed();
  return true;
}

// Empty counts as none, since the mirror stays empty until a stored entry is copied into it.
bool GetMetar::entry_is_none() const { return v_.Text1 == u"none" || v_.Text1.isEmpty(); }

void GetMetar::start_dial_sequence() {
  DialUp& dial = services_.dial;
  dial.set_entry(v_.Text1);
  dial.read_dial_settings();
  // The log is emptied before the first poll, so a connected line from an earlier dial cannot be
  // read; that poll then sets RasState from the empty log.
  services_.log.clear();
  Check_Dial_Progress();
  services_.ctx.yield();
}

void GetMetar::Command8_Click() {
  DialUp& dial = services_.dial;
  if (dial.connected() != false) return;  // connected, or the test failed
  GetMetarValues& g = values();
  g.DlIdle = 0;
  // BrowseMode 1 makes the poll stop at Status: Connected; Start_Download then returns without
  // fetching.
  g.BrowseMode = 1;
  start_dial_sequence();
  v_.Command6 = true;
  v_.Command8 = false;
  emit changed();
  dial.dial();
}

void GetMetar::Check_Dial_Progress() {
  GetMetarValues& g = values();
  // No dial or transfer is running, so a tick leaves the status alone.
  if (g.DlIdle == -1) return;
  g.RasState = services_.log.selected();
  v_.Label4 = g.RasState;
  if (g.RasState == kConnectDeviceLine)
    set_status(QStringLiteral("Initializing Modem..."));
  else if (g.RasState == kAuthenticateLine)
    set_status(QStringLiteral("Status: Authenticating..."));
  else if (g.RasState == kConnectedLine) {
    set_status(QLatin1String(kStatusDownloading));
    v_.red = true;
  }
  // Until connected, the poll re-arms at 300 ms; Form_Load started it with interval 0.
  if (g.RasState != kConnectedLine) {
    timer2_->set_interval(300);
    emit changed();
    return;
  }
  if (g.BrowseMode == 1) set_status(QLatin1String(kStatusConnected));
  v_.red = false;
  emit changed();
  Start_Download();
}

void GetMetar::Command2_Click() {
  GetMetarValues& g = values();
  // With a dial or transfer already running (DlIdle 0), the click skips dialling and downloads at
  // once.
  if (g.DlIdle != 0) {
    g.DlIdle = 0;
    v_.Command6 = true;
    v_.Command8 = false;
    v_.Command2 = false;
    g.BrowseMode = 0;
    // An empty mirror (no configuration saved yet) has no entry to dial either.
    if (!entry_is_none() && services_.dial.available()) {
      services_.dial.set_entry(v_.Text1);
      // Only a definite "not connected" dials. A connection, or a failed test, falls through to
      // downloading now; after a dial, the poll's Start_Download fetches.
      if (services_.dial.connected() == false) {
        start_dial_sequence();
        emit changed();
        services_.dial.dial();
        return;
      }
    }
  }
  download(false);
}

void GetMetar::Start_Download() {
  // A dial from the browser road ends at the Connected status, and Timer3 navigates instead.
  if (values().BrowseMode == 1) return;
  download(true);
}

void GetMetar::download(bool after_dial) {
  // Read by on_finished to leave Auto-Download and Cancel both disabled after a download that
  // followed a dial.
  after_dial_ = after_dial;
  v_.Command6 = true;
  v_.red = true;
  v_.Command2 = false;
  v_.bytes.clear();
  emit changed();
  QString error;
  if (!fetcher_.start(v_.Combo1, &error)) request_failed(error);
}

void GetMetar::on_receiving() {
  // Signals raised while Cancel is under way do not set the status back to downloading.
  if (v_.Label1 == QLatin1String(kStatusCancelRequested)) return;
  v_.Label4 = QStringLiteral("7");
  set_status(QLatin1String(kStatusDownloading));
  v_.green = true;
  v_.red = false;
  emit changed();
}

void GetMetar::on_progress(qint64 received, qint64 total) {
  // A negative total means the size is unknown. For example, 1234 of 5678 gives "1,234 of 5,678
  // bytes" where the locale groups digits with commas.
  v_.bytes = total >= 0 ? QStringLiteral("%1 of %2 bytes").arg(byte_count(received), byte_count(total))
                        : QStringLiteral("%1 bytes").arg(byte_count(received));
  emit changed();
}

void GetMetar::on_failed(const QString& reason) {
  v_.Label4 = QStringLiteral("11");
  v_.green = false;
  v_.red = true;
  emit changed();
  request_failed(reason);
}

void GetMetar::transfer_idle_buttons() {
  enable_dial(true);
  v_.Command2 = true;
  v_.Command6 = false;
  v_.red = false;
  v_.green = false;
}

void GetMetar::request_failed(const QString& reason) {
  services_.ctx.box.show(QLatin1String(kFetchErrorMessage), QString(), Buttons::Ok);
  transfer_idle_buttons();
  // The reason takes the byte count's place in the view.
  v_.bytes = reason;
  emit changed();
  emit transferEnded();
}

// The completion: the bytes become "zaz.txt" as they came, and with
// Auto-Update checked the window closes and the file is imported.
void GetMetar::on_finished(const QByteArray& body) {
  Context& ctx = services_.ctx;
  // WxFile names zaz.txt even when the body is empty or the write fails.
  ctx.state.wx.WxFile = QLatin1String(kReportFile);
  transfer_idle_buttons();
  if (body.isEmpty()) {
    set_status(QLatin1String(kStatusIdle));
    emit changed();
    ctx.box.show(QLatin1String(kEmptyFileMessage), QString(), Buttons::Ok);
    emit transferEnded();
    return;
  }
  QString error;
  if (!text::write_bytes(ctx.folder.path(QLatin1String(kReportFile)), body, &error)) {
    // DlIdle is not reset on the empty branch above.
    values().DlIdle = -1;
    set_status(QLatin1String(kStatusIdle));
    emit changed();
    ctx.box.show(QStringLiteral("The METAR file could not be saved. %1").arg(error), QStringLiteral("Error!"),
                 Buttons::Ok);
    emit transferEnded();
    return;
  }
  set_status(QLatin1String(kStatusComplete));
  emit saved(body.size());
  // Hang-up follows a successful write only; an empty or unsaved file leaves the line up.
  services_.dial.hang_up();
  values().DlIdle = -1;
  if (v_.Check1) {
    Run_Auto_Update();
    emit transferEnded();
    return;
  }
  // After a download that followed a dial, both buttons stay disabled, although
  // transfer_idle_buttons enabled Auto-Download.
  if (after_dial_) {
    v_.Command2 = false;
    v_.Command6 = false;
  }
  emit changed();
  emit transferEnded();
}

void GetMetar::Run_Auto_Update() {
  Context& ctx = services_.ctx;
  // AutoWx is -1 while the window closes and the file is imported, then 0.
  ctx.state.wx.AutoWx = -1;
  Form_Unload();
  update_weather(ctx);
  ctx.state.wx.AutoWx = 0;
}

void GetMetar::Command6_Click() {
  values().DlIdle = -1;
  v_.green = false;
  v_.red = true;
  set_status(QLatin1String(kStatusCancelRequested));
  fetcher_.cancel();
  v_.red = false;
  services_.dial.hang_up();
  set_status(QLatin1String(kStatusIdle));
  v_.Command2 = true;
  v_.Command6 = false;
  enable_dial(true);
  v_.bytes.clear();
  timer3_->stop();
  emit changed();
  emit transferEnded();
}

void GetMetar::Command1_Click() {
  Context& ctx = services_.ctx;
  // A lone blank counts as empty too.
  if (v_.Combo1.isEmpty() || v_.Combo1 == u" ") {
    ctx.box.show(QStringLiteral("No data to be saved. Please enter a URL and filename."), QString(), Buttons::Ok);
    return;
  }
  // Built from memory, not from the file, with only the address replaced.
  IntCfg cfg = IntCfg::from(values());
  cfg.CfgURL = v_.Combo1;
  QString error;
  if (!write_int_cfg(ctx.folder, cfg, &error)) {
    ctx.box.show(QStringLiteral("The default URL could not be saved. %1").arg(error), QStringLiteral("Error!"),
                 Buttons::Ok);
    return;
  }
  ctx.box.show(QStringLiteral("Default URL location saved!"), QString(), Buttons::Ok, {Icon::Information});
}

void GetMetar::Command3_Click() {
  values().DlIdle = -1;
  Form_Unload();
}

void GetMetar::Form_Unload() {
  // A second close does nothing, so each load emits closed once.
  if (!loaded_) return;
  values().DlIdle = -1;
  if (services_.editor) services_.editor->close();
  fetcher_.cancel();
  pane_.stop();
  for (Timer* t : {timer1_.get(), timer2_.get(), timer3_.get()}) t->stop();
  loaded_ = false;
  emit closed();
}

}  // namespace sv

// The browser road of the Get METAR window: Go To URL (dialling first where
// needed), the wait for the connection, the Save of the page's text and the
// desktop's browser.
#include "platform/dial_up.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"
#include "shared/clock.h"
#include "shared/context.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"
#include "shared/zaz.h"
#include "wxfetch/get_metar.h"
#include "wxfetch/getmet_services.h"

#include <QFileInfo>

namespace sv {

namespace {

constexpr int kEnterKey = 13;

const QString kSaveQuestion = QStringLiteral(
    "File Saved! Auto-Update Database is selected. Are you sure you want to use the currently saved file to update "
    "the Database?");

}  // namespace

void GetMetar::show_pane_and_navigate() {
  v_.pane_shown = true;
  emit changed();
  pane_.navigate(v_.Combo1);
}

void GetMetar::Command9_Click() {
  DialUp& dial = services_.dial;
  // Dials only when dial mode allows it, an entry is set, dial-up exists and the test says
  // definitely not connected; otherwise it navigates at once.
  if (values().DialMode != u"no" && !entry_is_none() && dial.available() && dial.connected() == false) {
    values().DlIdle = 0;
    values().BrowseMode = 1;
    start_dial_sequence();
    v_.Command6 = true;
    v_.Command8 = false;
    emit changed();
    dial.dial();
    // Each second, Timer3 looks for the Connected status that the poll sets in browse mode, then
    // navigates.
    timer3_->start(1000);
    if (dial.connected() != true) return;
    // Connected at once: the wait has nothing left to do.
    timer3_->stop();
  }
  show_pane_and_navigate();
}

void GetMetar::Combo1_KeyPress(int key) {
  if (key == kEnterKey) Command9_Click();
}

void GetMetar::Command10_Click() {
  Context& ctx = services_.ctx;
  // Cancelling the dialog writes nothing.
  const std::optional<QString> path = ctx.files.save_file(ctx.folder.dir(), QStringLiteral("Text File (*.txt)|*.txt"));
  if (!path) return;
  QString page = pane_.text();
  // An error page gives no text, so nothing is written for it.
  if (page.trimmed().isEmpty()) {
    ctx.box.show(QStringLiteral("The page shows no text to save. Nothing was written."), QString(), Buttons::Ok,
                 {Icon::Exclamation});
    return;
  }
  // Line ends become CR LF before text::encode_1252 turns the text into bytes.
  page.replace(u'\n', QLatin1String("\r\n"));
  QString error;
  if (!text::write_bytes(*path, text::encode_1252(page), &error)) {
    ctx.box.show(QStringLiteral("The file could not be saved. %1").arg(error), QStringLiteral("Error!"), Buttons::Ok);
    return;
  }
  // WxFile names the saved file even when the import is then declined.
  ctx.state.wx.WxFile = *path;
  if (!v_.Check1) {
    ctx.box.show(QStringLiteral("File Saved!"), QString(), Buttons::Ok);
    return;
  }
  const int answer = ctx.box.show(kSaveQuestion, QStringLiteral("Proceed?"), Buttons::YesNo, {Icon::Information, kNo});
  ctx.state.wx.MsgAnswer = static_cast<int16_t>(answer);
  // No is the default button; any answer other than Yes keeps the window open.
  if (answer != kYes) return;
  ctx.zaz.set_text(Zaz::all_zaz, *path);
  // The label shows only the file name, while all_zaz gets the full path.
  ctx.zaz.set_text(Zaz::Label19, QFileInfo(*path).fileName());
  Run_Auto_Update();
}

void GetMetar::Command7_Click() {
  const auto refused = [this] {
    services_.ctx.box.show(QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed"), Buttons::Ok,
                           {Icon::Exclamation});
  };
  // An address that parse_web_url rejects gets the same message as a refused open.
  const std::optional<QUrl> url = parse_web_url(v_.Combo1);
  if (!url) return refused();
  switch (services_.opener.open(*url)) {
    case UrlOpener::Result::Opened:
      return;
    case UrlOpener::Result::NoOpener:
      services_.ctx.box.show(QStringLiteral("Could not find associated Browser"), QStringLiteral("Browser Not Found"),
                             Buttons::Ok, {Icon::Exclamation});
      return;
    case UrlOpener::Result::Refused:
      return refused();
  }
}

}  // namespace sv

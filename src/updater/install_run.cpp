/*
 * Holds the install window's state as plain fields and moves it on through clicks and timer ticks.
 * Each change to those fields is followed by on_change so a view can redraw them, and end() calls
 * on_end once with an exit code. The first click starts the timer. The first tick copies the
 * update files and the gauge before anything is counted, so a failed copy ends the run with code 1
 * before any dots appear. Every handler checks ended_ first, so nothing runs after the end.
 */
#include "updater/install_run.h"

#include "platform/message_box.h"
#include "platform/url_opener.h"
#include "shared/clock.h"
#include "updater/gauge_copy.h"
#include "updater/update_copy.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace sv {

namespace {

const QString kSpeechLabel = QStringLiteral("Installing Speech Engine Files");
const QString kExitCaption = QStringLiteral("Exit Update");
const QString kDocumentError =
    QStringLiteral("There was an error opening up the documentation.  Please open Sv98upd.doc manually.");
const QString kCompleteQuestion = QStringLiteral(
    "Skyvane 98 update Complete!  If you see a window prompting you to reboot then please reboot before you start "
    "using Skyvane 98.  It is also very important that the new documentation included with this update is fully "
    "read.  Would you like to view this documentation now?");

}  // namespace

// Trailing dots are counted from the end. For example, "Abc.." becomes "Abc...", while "Abc....."
// (5 dots) goes back to "Abc"; a text with more than 5 dots also loses all of them.
QString step_dots(const QString& text) {
  qsizetype dots = 0;
  while (dots < text.size() && text[text.size() - 1 - dots] == u'.') ++dots;
  if (dots >= 5) return text.left(text.size() - dots);
  return text + u'.';
}

InstallRun::InstallRun(InstallServices services, QString prog_dir)
    : services_(std::move(services)),
      prog_dir_(std::move(prog_dir)),
      timer_(services_.clock.make_timer_for([this] { Timer1_Timer(); })) {}

InstallRun::~InstallRun() = default;

void InstallRun::Command1_Click() {
  if (ended_ || !Command1_enabled) return;
  // The caption becomes kExitCaption only in complete(), so after completion this same button ends
  // the run with code 0.
  if (Command1_caption == kExitCaption) return end(0);
  Label2 = QStringLiteral("Installing Update");
  Label2_visible = true;
  Label1.clear();
  timer_->start(kTickMs);
  Command1_enabled = false;
  on_change();
}

void InstallRun::Command2_Click() { end(0); }

void InstallRun::Timer1_Timer() {
  if (ended_) return;
  // ticks_ is still 0 only on the first tick, so the copy runs once; if it ended the run, this
  // tick stops here.
  if (ticks_ == 0) {
    copy_files();
    if (ended_) return;
  }
  ++ticks_;
  // The check runs at both 16 and 36, so speech_found_ keeps the later answer; only the first
  // check changes the label and logs.
  if (ticks_ == 16 || ticks_ == 36) {
    // The speech engine comes from the system's packages: only look for it.
    speech_found_ = services_.speech_present();
    if (ticks_ == 16) {
      Label2 = kSpeechLabel;
      Label2_left = kSpeechLabelLeft;
      log(speech_found_ ? QStringLiteral("speech: espeak-ng found") : QStringLiteral("speech: espeak-ng missing"));
    }
  }
  // With kLastTick at 61, completion comes on the 61st tick, about 30.5 seconds at 500 ms per
  // tick.
  if (ticks_ >= kLastTick) {
    complete();
    return;
  }
  Label2 = step_dots(Label2);
  on_change();
}

void InstallRun::copy_files() {
  const UpdateCopyResult copied = copy_update_files(services_.from, prog_dir_, kUpdateFiles);
  for (const QString& line : copied.lines) log(line);
  // A failed file copy shows a critical box and ends with code 1, while a failed gauge copy only
  // warns and the run goes on.
  if (!copied.ok) {
    log(copied.failure_line());
    services_.box.show(copied.message(), kUpdateTitle, Buttons::Ok, {Icon::Critical});
    return end(1);
  }
  const GaugeCopyResult gauge = copy_gauge_to_sim(services_.registry, services_.from, prog_dir_);
  if (gauge.ok)
    log(QStringLiteral("gauge: %1").arg(gauge.path));
  else
    services_.box.show(gauge.message, kUpdateTitle, Buttons::Ok, {Icon::Exclamation});
}

void InstallRun::complete() {
  // The timer stops first, so no tick can run while the question below waits for its answer.
  timer_->stop();
  Label1 = QStringLiteral("Update Complete!  Make sure you read Sv98upd.doc in your Skyvane 98 installation directory.");
  if (!speech_found_)
    Label1 += QStringLiteral("  Spoken ATC needs the Debian package espeak-ng, which is not installed.");
  Label2 = QStringLiteral("Installing update");
  Label2_left = kLabel2Left;
  Label2_visible = false;
  on_change();
  if (services_.box.show(kCompleteQuestion, kUpdateTitle, Buttons::YesNo, {Icon::Question}) == kYes) open_document();
  // The exit button comes back only after the question has been answered and the document offered.
  Command1_enabled = true;
  Command1_caption = kExitCaption;
  on_change();
}

void InstallRun::open_document() {
  const QString document = QDir(prog_dir_).filePath(kUpdateDocument);
  // A missing document gets the same message as one the opener fails to open.
  if (!QFileInfo::exists(document) ||
      services_.opener.open(QUrl::fromLocalFile(document)) != UrlOpener::Result::Opened)
    services_.box.show(kDocumentError, kUpdateTitle, Buttons::Ok, {});
}

// A second call returns here without calling on_end again, for example when on_end closes the
// window and the close box then cancels.
void InstallRun::end(int code) {
  if (ended_) return;
  timer_->stop();
  ended_ = true;
  exit_code_ = code;
  on_end();
}

}  // namespace sv

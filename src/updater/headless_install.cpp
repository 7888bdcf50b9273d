#include "updater/headless_install.h"

#include "platform/app_registration.h"
#include "platform/audio/espeak_speech.h"
#include "platform/manual_clock.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "platform/url_opener.h"
#include "updater/folder_choice.h"
#include "updater/install_run.h"

#include <QTextStream>

namespace sv {

namespace {

// Prints each box and declines every question.
class PrintingBox final : public MessageBox {
 public:
  explicit PrintingBox(QTextStream& out) : out_(out) {}
  int show(const QString& text, const QString&, Buttons buttons, BoxStyle) override {
    out_ << text << Qt::endl;
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? kNo : kOk;
  }

 private:
  QTextStream& out_;
};

}  // namespace

int run_headless_install(const HeadlessInstallOptions& options, QTextStream& out) {
  const Registry registry(options.registry.isEmpty() ? registry_path() : options.registry);
  // A folder named on the command line is the only one: one that holds no
  // Skyvane 98 is refused, never swapped for the folder the registry names.
  FolderChoice choice;
  if (options.to.isEmpty()) choice.load(registry);
  else choice.choose(options.to);
  if (!choice.located()) {
    out << kNotLocated << Qt::endl << choice.not_located_reason() << Qt::endl;
    return 1;
  }
  out << "program folder: " << choice.ProgDir() << Qt::endl;

  ManualClock clock;
  PrintingBox box(out);
  RecordingUrlOpener opener;
  InstallRun run({clock, box, opener, registry, options.from, [] { return !EspeakSpeech::find_program().isEmpty(); }},
                 choice.ProgDir());
  run.log = [&out](const QString& line) { out << line << Qt::endl; };
  run.Command1_Click();
  for (int tick = 0; tick < InstallRun::kLastTick && !run.ended(); ++tick) clock.advance(InstallRun::kTickMs);
  if (run.ended()) return run.exit_code();
  run.Command1_Click();  // "Exit Update"
  return run.exit_code();
}

}  // namespace sv

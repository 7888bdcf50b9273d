// svpatch: brings an installed Skyvane 98 up to this update, copying the
// update's files from the folder it is started from (or --from DIR).
//   svpatch [--from DIR]                    the three windows
//   svpatch --headless [--from DIR] [--to DIR] [--registry FILE]
#include "platform/audio/espeak_speech.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/qt_clock.h"
#include "platform/registry.h"
#include "platform/ui/desktop_url_opener.h"
#include "platform/ui/widget_message_box.h"
#include "updater/headless_install.h"
#include "updater/install_run.h"
#include "updater/ui/update_flow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

struct Options {
  bool headless = false;
  sv::HeadlessInstallOptions install;
};

Options parse(const QStringList& args) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Installs the Skyvane 98 update in the folder it is started from."));
  parser.addHelpOption();
  QCommandLineOption headless(QStringLiteral("headless"), QStringLiteral("Install without windows, printing each step."));
  QCommandLineOption from(QStringLiteral("from"), QStringLiteral("The update's folder."), QStringLiteral("DIR"));
  QCommandLineOption to(QStringLiteral("to"), QStringLiteral("The program folder, as if chosen in the folder list."),
                        QStringLiteral("DIR"));
  QCommandLineOption registry(QStringLiteral("registry"), QStringLiteral("Another registry file."),
                              QStringLiteral("FILE"));
  parser.addOptions({headless, from, to, registry});
  parser.process(args);
  Options options;
  options.headless = parser.isSet(headless);
  // The update's folder is fixed once, at start.
  options.install.from = QDir(parser.isSet(from) ? parser.value(from) : QDir::currentPath()).absolutePath();
  options.install.to = parser.value(to);
  options.install.registry = parser.value(registry);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  // The headless install and the help (which ends the program as it is parsed) need no display.
  const bool help = args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")) ||
                    args.contains(QStringLiteral("--help-all"));
  if (help || args.contains(QStringLiteral("--headless"))) {
    QCoreApplication app(argc, argv);
    const Options options = parse(app.arguments());
    QTextStream out(stdout);
    return sv::run_headless_install(options.install, out);
  }

  QApplication app(argc, argv);
  sv::use_shipped_fonts();
  app.setQuitOnLastWindowClosed(false);
  const Options options = parse(app.arguments());
  const sv::Registry registry(options.install.registry.isEmpty() ? sv::registry_path() : options.install.registry);
  sv::QtClock clock;
  sv::WidgetMessageBox box;
  sv::DesktopUrlOpener opener;
  const auto services = [&] {
    return sv::InstallServices{clock, box, opener, registry, options.install.from,
                               [] { return !sv::EspeakSpeech::find_program().isEmpty(); }};
  };
  sv::UpdateFlow flow(services, registry, options.install.from);
  flow.on_end = [] { QCoreApplication::quit(); };
  flow.start();
  return app.exec();
}

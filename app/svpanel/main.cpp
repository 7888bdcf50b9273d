// svpanel: the simulator's instrument panel, hosting the gauge library named by --gauge.
#include "gauge/host/headless_panel.h"
#include "gauge/host/panel_host.h"
#include "gauge/host/ui/panel_window.h"
#include "platform/fonts/shipped_fonts.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

constexpr auto kUsage =
    "usage: svpanel --gauge FILE\n"
    "       svpanel --headless --gauge FILE [--frames N] [--click LINE@FRAME]... [--png FILE]\n";

}  // namespace

int main(int argc, char** argv) {
  bool headless = false, help = false;
  // All arguments are scanned for the two flags before any Qt application exists, so their
  // position does not matter.
  for (int i = 1; i < argc; ++i) {
    headless = headless || qstrcmp(argv[i], "--headless") == 0;
    help = help || qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0;
  }
  // Answered before any window system is reached, so it works without a display.
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (headless) {
    // The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a platform chosen in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    sv::use_shipped_fonts();
    QTextStream out(stdout);
    QString error;
    const auto run = sv::parse_headless(app.arguments().mid(1), true, &error);
    if (!run) {
      out << "svpanel: " << error << '\n' << kUsage;
      // Bad arguments give status 2, apart from a failed gauge load, which gives 1.
      return 2;
    }
    return sv::run_headless(*run, out, true);
  }

  QApplication app(argc, argv);
  sv::use_shipped_fonts();
  QString error;
  const auto run = sv::parse_headless(app.arguments().mid(1), false, &error);
  // The windowed run goes through the same parser but accepts no clicks and a frame count of
  // exactly 1; anything else prints the usage to stderr.
  if (!run || run->frames != 1 || !run->clicks.isEmpty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::unique_ptr<sv::PanelHost> host = sv::PanelHost::open(run->gauge, &error, {});
  if (!host) {
    QMessageBox::critical(nullptr, QStringLiteral("Panel"), error);
    return 1;
  }
  // The window takes ownership of the host.
  sv::PanelWindow window(std::move(host));
  window.show();
  return app.exec();
}

// Every test program starts as the programs do: the shipped typefaces are
// registered once the QGuiApplication exists. SV_FONT_SETUP names a desktop's
// font set-up to run under instead of the machine's own; the fonts.conf is
// written before main, so fontconfig reads it when the application starts.
//   dejavu       the machine's rules, no installed fonts: the shipped faces alone
//   wide         the machine's fonts and rules, with Liberation Sans and Nimbus Sans installed
//   no-dejavu    wide without any DejaVu file; the test registers the shipped faces itself
//   hint-none, hint-slight, hint-full   the shipped faces alone, antialiased, at that hinting
//   aliased      the shipped faces alone, full hinting without antialiasing
//   dpi-120      the machine's fonts and rules on a desktop set to 120 dots an inch (QT_FONT_DPI)
//   scale-1.5    the machine's fonts and rules on a desktop scaled by 1.5 (QT_SCALE_FACTOR)
#include "font_setups.h"

#include "platform/fonts/shipped_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace sv::test {

namespace {

std::string rules_for(const std::string& setup) {
  const std::string machine_fonts = "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
  const auto pattern = [](const std::string& edits) { return "<match target=\"pattern\">" + edits + "</match>\n"; };
  const auto hinting = [&](const char* style) {
    return pattern(std::string("<edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>"
                               "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
                               "<edit name=\"hintstyle\" mode=\"assign\"><const>") +
                   style + "</const></edit>");
  };
  if (setup == "dejavu") return "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n";
  if (setup == "wide" || setup == "dpi-120" || setup == "scale-1.5") return machine_fonts;
  if (setup == "no-dejavu")
    return machine_fonts + "<selectfont><rejectfont><glob>*DejaVu*</glob></rejectfont></selectfont>\n";
  if (setup == "hint-none") return hinting("hintnone");
  if (setup == "hint-slight") return hinting("hintslight");
  if (setup == "hint-full") return hinting("hintfull");
  if (setup == "aliased")
    return pattern("<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>"
                   "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
                   "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>");
  std::fprintf(stderr, "SV_FONT_SETUP names no known set-up: %s\n", setup.c_str());
  std::exit(2);
}

// The set-up's folder with its fonts.conf, made before main and removed at exit.
struct SetupFolder {
  std::filesystem::path dir;

  SetupFolder() {
    const char* setup = std::getenv("SV_FONT_SETUP");
    if (!setup || !*setup) return;
    std::string templ = (std::filesystem::temp_directory_path() / "sv-fonts-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
      std::perror("sv-fonts");
      std::exit(2);
    }
    dir = templ;
    std::ofstream conf(dir / "fonts.conf");
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
         << "<cachedir>" << (dir / "cache").string() << "</cachedir>\n"
         << rules_for(setup) << "</fontconfig>\n";
    setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
    if (std::string(setup) == "dpi-120") setenv("QT_FONT_DPI", "120", 1);
    if (std::string(setup) == "scale-1.5") setenv("QT_SCALE_FACTOR", "1.5", 1);
  }
  ~SetupFolder() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

const SetupFolder setup_folder;

}  // namespace

QString font_setup() { return qEnvironmentVariable("SV_FONT_SETUP"); }

}  // namespace sv::test

namespace {

void use_shipped_fonts_at_start() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  const QString setup = sv::test::font_setup();
  if (setup == QLatin1String("wide") || setup == QLatin1String("no-dejavu")) {
    for (const char* wide : {"Liberation Sans", "Nimbus Sans"})
      if (!QFontDatabase::hasFamily(QLatin1String(wide)))
        qFatal("%s is not installed: scripts/deps installs fonts-liberation2 and fonts-urw-base35", wide);
  }
  if (setup != QLatin1String("no-dejavu")) sv::use_shipped_fonts();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(use_shipped_fonts_at_start)

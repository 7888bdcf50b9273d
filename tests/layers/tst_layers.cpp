// The layers of src/ point only down: every #include of every source file is
// held against the table of what each folder builds on. A failure lists the
// offending lines.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// What each top folder of src/ builds on directly; it may include its own
// headers and those of everything below it. Windows (ui/) sit above their
// folder's logic.
const QHash<QString, QStringList>& builds_on() {
  // Only direct dependencies are listed; `below` follows them down to the whole set a folder may
  // include.
  static const QHash<QString, QStringList> table = {
      {QStringLiteral("shared"), {}},
      {QStringLiteral("platform"), {QStringLiteral("shared")}},
      {QStringLiteral("weather"), {QStringLiteral("platform")}},
      {QStringLiteral("updater"), {QStringLiteral("platform")}},
      {QStringLiteral("wxfetch"), {QStringLiteral("weather")}},
      {QStringLiteral("planning"), {QStringLiteral("wxfetch")}},
      {QStringLiteral("gpsatc"), {QStringLiteral("wxfetch")}},
      {QStringLiteral("gauge"), {QStringLiteral("wxfetch")}},
      {QStringLiteral("mainwin"), {QStringLiteral("planning"), QStringLiteral("gpsatc"), QStringLiteral("gauge")}},
      {QStringLiteral("efis"), {QStringLiteral("mainwin")}},
      {QStringLiteral("maps"), {QStringLiteral("efis")}},
      {QStringLiteral("assembly"), {QStringLiteral("maps")}},
      {QStringLiteral("driver"), {QStringLiteral("maps"), QStringLiteral("updater")}},
  };
  return table;
}

// Walks the table with a worklist and returns every folder reachable from `folder`, excluding
// `folder` itself. For example, gpsatc gives wxfetch, weather, platform and shared. A folder
// missing from the table gives an empty set.
QSet<QString> below(const QString& folder) {
  QSet<QString> found;
  QStringList open = builds_on().value(folder);
  while (!open.isEmpty()) {
    const QString next = open.takeLast();
    // Skips folders already reached, so shared folders are visited only once.
    if (found.contains(next)) continue;
    found.insert(next);
    open += builds_on().value(next);
  }
  return found;
}

// The headers of the system itself that the shared layer may use besides
// the C++ library's and Qt's.
const QSet<QString> kSystemHeaders = {QStringLiteral("unistd.h"), QStringLiteral("fcntl.h"),
                                      QStringLiteral("sys/stat.h"), QStringLiteral("sys/file.h"),
                                      QStringLiteral("dirent.h")};

// A header passes if it starts with Q (Qt), has no dot (C++ library headers such as cmath), or is
// one of the listed system headers; sqlite3.h has a dot and is not listed, so it fails.
bool standard_or_qt(const QString& header) {
  return header.startsWith(u'Q') || !header.contains(u'.') || kSystemHeaders.contains(header);
}

// Only a "/ui/" path segment marks a window, so a file directly inside a folder counts as logic.
bool is_window(const QString& path) { return path.contains(QLatin1String("/ui/")); }

// Why `file` (a path under src/) may not include `header` (as written between
// the quotes or brackets); empty when it may.
QString offence(const QString& file, const QString& header, bool quoted) {
  // The first path segment names the layer of the including file.
  const QString from = file.section(u'/', 0, 0);
  // A folder missing from the table is refused outright, so a new folder must be added to the
  // table.
  if (!builds_on().contains(from)) return QStringLiteral("a folder the layers do not name");
  const QString to = header.section(u'/', 0, 0);
  // Brackets reach the project's folders too (src/ is on the include path).
  if (!quoted && !(header.contains(u'/') && builds_on().contains(to))) {
    if (from == u"shared" && !standard_or_qt(header)) return QStringLiteral("the shared layer uses only standard and Qt headers");
    return {};
  }
  // The same folder is always allowed; otherwise the target must be reachable downward. This
  // refuses peers such as gpsatc on planning, which both sit on wxfetch.
  if (to != from && !below(from).contains(to)) return QStringLiteral("%1 does not build on %2").arg(from, to);
  // This runs even within one folder, so efis logic including efis/ui is refused. assembly and
  // driver are the exceptions and may include windows from logic files.
  if (is_window(header) && !is_window(file) && from != u"assembly" && from != u"driver")
    return QStringLiteral("logic includes a window");
  return {};
}

// Group 1 captures the opening delimiter and group 2 the path. Leading spaces and spaces around
// the # are allowed, so indented or spaced includes are checked too.
const QRegularExpression kInclude(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));

}  // namespace

class TestLayers : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a file under src/ with one include line and whether the rules allow it.
  void rule_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("shared on shared") << "shared/context.h" << "#include \"shared/hooks.h\"" << true;
    QTest::newRow("shared on Qt") << "shared/context.h" << "#include <QString>" << true;
    QTest::newRow("shared on the C++ library") << "shared/num.cpp" << "#include <cmath>" << true;
    QTest::newRow("shared on the system's calls") << "shared/text_file.cpp" << "#include <sys/stat.h>" << true;
    QTest::newRow("shared on the platform") << "shared/radio_tuner.cpp" << "#include \"platform/sim_link.h\"" << false;
    QTest::newRow("shared on a library") << "shared/num.cpp" << "#include <sqlite3.h>" << false;
    QTest::newRow("platform on shared") << "platform/database.cpp" << "#include \"shared/text_file.h\"" << true;
    QTest::newRow("platform on a library") << "platform/database.cpp" << "#include <sqlite3.h>" << true;
    QTest::newRow("platform on a subsystem") << "platform/registry.cpp" << "#include \"mainwin/zaz.h\"" << false;
    QTest::newRow("subsystem on one below") << "efis/efis_scene.cpp" << "#include \"weather/wx_state.h\"" << true;
    QTest::newRow("subsystem on one above") << "mainwin/nav_tick.cpp" << "#include \"efis/in_sim_efis.h\"" << false;
    QTest::newRow("windows on windows below") << "maps/ui/map_window.cpp" << "#include \"efis/ui/efis_view.h\"" << true;
    QTest::newRow("windows on windows above") << "mainwin/ui/instrument_windows.cpp"
                                             << "#include \"efis/ui/efis_windows.h\"" << false;
    QTest::newRow("one above in brackets") << "mainwin/nav_tick.cpp" << "#include <efis/in_sim_efis.h>" << false;
    QTest::newRow("peers") << "gpsatc/atc_engine.cpp" << "#include \"planning/plan_file.h\"" << false;
    QTest::newRow("logic on its own windows") << "efis/efis_toolbar.cpp" << "#include \"efis/ui/efis_view.h\""
                                             << false;
    QTest::newRow("assembly on windows") << "assembly/instrument_displays.cpp"
                                         << "#include \"maps/ui/map_windows.h\"" << true;
    QTest::newRow("driver on all") << "driver/drive_update.cpp" << "#include \"updater/update_plan.h\"" << true;
    QTest::newRow("a new folder") << "radar/radar.cpp" << "#include \"shared/context.h\"" << false;
  }
  // A quote delimiter marks a quoted include; anything else goes through the bracket rules.
  void rule() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(bool, allowed);
    const QRegularExpressionMatch m = kInclude.match(line);
    QVERIFY(m.hasMatch());
    const QString why = offence(file, m.captured(2), m.captured(1) == u"\"");
    QVERIFY2(why.isEmpty() == allowed, qPrintable(why));
  }

  // Scans every .h and .cpp file under src/ and collects every refused include with its file, line
  // and reason.
  void source_tree() {
    const QString src = QStringLiteral(SV_SOURCE_DIR "/src");
    QStringList offending;
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // Gives the path relative to src/; the +1 drops the separating slash, which leaves the first
      // segment as the folder.
      const QString file = path.mid(src.size() + 1);
      QFile f(path);
      QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
      ++files;
      int number = 0;
      while (!f.atEnd()) {
        // The line is trimmed, so the anchored pattern still matches indented includes.
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        ++number;
        const QRegularExpressionMatch m = kInclude.match(line);
        if (!m.hasMatch()) continue;
        const QString why = offence(file, m.captured(2), m.captured(1) == u"\"");
        // Each entry reads "file:line: include (reason)".
        if (!why.isEmpty()) offending << QStringLiteral("%1:%2: %3 (%4)").arg(file).arg(number).arg(line, why);
      }
    }
    // A wrong source path would find no files and pass with nothing checked, so a minimum count is
    // required.
    QVERIFY(files > 100);
    // Sorting gives a stable report, whatever order the directory walk returns.
    offending.sort();
    QVERIFY2(offending.isEmpty(), qPrintable(u'\n' + offending.join(u'\n')));
  }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"

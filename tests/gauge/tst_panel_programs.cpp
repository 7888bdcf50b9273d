// The panel programs as a user runs them: svpanel headless with its picture,
// and svdrive gauge-dump, each in a process of its own on an area the feed
// library wrote in this one; and a panel after the feed's flight has ended.
#include "feed_name.h"
#include "gauge/feed/svfeed.h"

#include <QImage>
#include <fcntl.h>
#include <sys/stat.h>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using sv::test::FeedName;

namespace {

struct Run {
  int status = -1;
  QStringList lines;
};

Run run(const QString& program, const QStringList& args, const QString& cwd = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!cwd.isEmpty()) p.setWorkingDirectory(cwd);
  p.start(program, args);
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAll()).split(u'\n', Qt::SkipEmptyParts)};
}

const QString kGauge = QStringLiteral(SV_GAUGE_FILE);

// The texts a run's frames showed in text element n, in green.
QStringList shown_texts(const Run& r, int n) {
  const QRegularExpression line(QStringLiteral("^  %1 text shown \\d+ #00ff00 \"(.*)\"$").arg(n));
  QStringList texts;
  for (const QString& l : r.lines)
    if (const QRegularExpressionMatch m = line.match(l); m.hasMatch()) texts.append(m.captured(1));
  return texts;
}

// The face a panel shows without a feed: four empty lines, no scales or pointers.
bool shows_no_feed(const Run& r) {
  for (int n = 2; n <= 5; ++n)
    if (!r.lines.contains(QStringLiteral("  %1 text shown 0 #00ff00 \"\"").arg(n))) return false;
  for (int n = 6; n <= 11; ++n)
    if (r.lines.filter(QRegularExpression(QStringLiteral("^  %1 \\w+ hidden ").arg(n))).size() != 1) return false;
  return true;
}

QStringList headless_panel() {
  return run(QStringLiteral(SV_SVPANEL), {"--headless", "--gauge", kGauge, "--frames", "1"}).lines;
}

}  // namespace

class PanelProgramsTest : public QObject {
  Q_OBJECT
 private slots:
  void svpanel_headless_draws_and_clicks() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputstring(1, 0x0000FF00, 4, "KORD");
    SVputstring(4, 0x000000FF, 13, "Station: KATL");
    SVputint(5, 30);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("panel.png"));
    const Run r = run(QStringLiteral(SV_SVPANEL), {"--headless", "--gauge", kGauge, "--frames", "2", "--click", "1@2",
                                                    "--png", png});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.lines.contains(QStringLiteral("click line 1 taken")), qPrintable(r.lines.join(u'\n')));
    QVERIFY(r.lines.contains(QStringLiteral("  2 text shown 0 #00ff00 \"KORD\"")));
    QVERIFY2(r.lines.contains(QStringLiteral("  5 text shown 0 #ff0000 \"Station: KATL\"")), qPrintable(r.lines.join(u'\n')));
    QVERIFY(r.lines.contains(QStringLiteral("  7 slider shown 103.2 at 416,185")));
    QCOMPARE(SVGetint(1), int16_t(1));

    const QImage image(png);
    QCOMPARE(image.size(), QSize(723, 240));
    QCOMPARE(image.pixelColor(600, 70), QColor(8, 8, 8));  // face right of the short lines
    int green = 0, red = 0;
    for (int x = 11; x < 11 + 13 * 19; ++x)
      for (int y = 0; y < 40; ++y) {
        green += image.pixelColor(x, 14 + y) == QColor(0, 255, 0);
        red += image.pixelColor(x, 134 + y) == QColor(255, 0, 0);
      }
    QVERIFY2(green > 40 && red > 100, qPrintable(QStringLiteral("%1 %2").arg(green).arg(red)));
  }

  // A flight that has ended takes its area with it: a panel opened afterwards
  // shows no feed, not the flight's last frame.
  void a_panel_after_the_flight_shows_no_feed() {
    FeedName feed;
    QTemporaryDir home;
    const QString plan = qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/katl-kord-wx.fpl");
    const Run fly = run(QStringLiteral(SV_SVDRIVE),
                        {"--home", home.path(), "--yes", "fly", "--plan", plan, "--gauge", "--minutes", "1"});
    QCOMPARE(fly.status, 0);
    QVERIFY2(!fly.lines.filter(QStringLiteral(" line1 #00ff00 \"Choo Choo")).isEmpty(), qPrintable(fly.lines.join(u'\n')));
    const Run panel{0, headless_panel()};
    QVERIFY2(shows_no_feed(panel), qPrintable(panel.lines.join(u'\n')));
  }

  void a_file_that_is_no_gauge_is_refused() {
    QTemporaryDir dir;
    const QString fake = dir.filePath(QStringLiteral("svgps.gau"));
    QFile f(fake);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Stand-in\n");
    f.close();
    for (const QString& program : {QStringLiteral(SV_SVPANEL), QStringLiteral(SV_SVDRIVE)}) {
      const QStringList args = program.endsWith(QLatin1String("svpanel"))
                                   ? QStringList{"--headless", "--gauge", fake}
                                   : QStringList{"--home", dir.filePath(QStringLiteral("home")), "gauge-dump", "--gauge", fake};
      const Run r = run(program, args);
      QCOMPARE(r.status, 1);
      QVERIFY2(!r.lines.filter(fake + QStringLiteral(" is not a panel gauge")).isEmpty(), qPrintable(r.lines.join(u'\n')));
    }
  }

  void gauge_dump_prints_every_frame() {
    FeedName feed;
    QVERIFY(SVstart());
    SVputint(6, -85);
    // The gauge named bare, as it lies in the program folder.
    QTemporaryDir home, elsewhere;
    QVERIFY(QFile::copy(kGauge, home.filePath(QStringLiteral("svgps.gau"))));
    const Run r = run(QStringLiteral(SV_SVDRIVE),
                      {"--home", home.path(), "gauge-dump", "--gauge", "svgps.gau", "--frames", "2", "--click", "4@2"},
                      elsewhere.path());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.lines.filter(QRegularExpression(QStringLiteral("^frame \\d$"))).size(), 2);
    QVERIFY2(r.lines.contains(QStringLiteral("click line 4 taken")), qPrintable(r.lines.join(u'\n')));
    QVERIFY(r.lines.contains(QStringLiteral("  9 moving shown -7.1 at 670,14")));
    QVERIFY(r.lines.contains(QStringLiteral("  10 moving hidden 0 at 670,14")));
    QCOMPARE(SVGetint(2), int16_t(1));
  }

  // The program's feed (svdrive fly --gauge, at 30 times real time) and the
  // panel (svpanel --headless) in two processes: the panel shows the active
  // point, the heading line and its pointers; a line-1 click shows the next
  // route entry, a line-4 click scrolls the closest station's weather.
  void feed_and_panel_in_two_processes() {
    FeedName feed;
    QTemporaryDir home;
    QProcess fly;
    fly.setProcessChannelMode(QProcess::MergedChannels);
    const QString plan = qEnvironmentVariable("SV_SOURCE_DATA") + QStringLiteral("/home/katl-kord-wx.fpl");
    // --yes: the plan's weather replaces the weather of the new folder.
    fly.start(QStringLiteral(SV_SVDRIVE), {"--home", home.path(), "--yes", "fly", "--plan", plan, "--gauge",
                                            "--minutes", "10", "--speedup", "30"});
    // The closest station is known from the first minute on.
    QByteArray flown;
    while (!flown.contains(" closest ") && fly.state() != QProcess::NotRunning && fly.waitForReadyRead(30000))
      flown += fly.readAll();
    QVERIFY2(flown.contains(" closest "), flown.constData());

    const Run panel = run(QStringLiteral(SV_SVPANEL),
                          {"--headless", "--gauge", kGauge, "--frames", "30", "--click", "1@2", "--click", "4@8"});
    fly.kill();
    fly.waitForFinished();
    flown += fly.readAll();
    QCOMPARE(panel.status, 0);
    // The killed flight left its area: a panel takes it for no feed, and the next sender replaces it.
    const int left = shm_open(feed.name().constData(), O_RDONLY, 0);
    QVERIFY(left >= 0);
    const Run after{0, headless_panel()};
    QVERIFY2(shows_no_feed(after), qPrintable(after.lines.join(u'\n')));
    QVERIFY(SVstart());
    struct stat st {};
    fstat(left, &st);
    close(left);
    QCOMPARE(st.st_nlink, nlink_t(0));
    const QString shown = panel.lines.join(u'\n');
    QVERIFY2(shown_texts(panel, 2).contains(QStringLiteral("Choo Choo        (GQO)")), qPrintable(shown));
    QVERIFY(!shown_texts(panel, 3).filter(QRegularExpression(QStringLiteral("^Hdg: \\d+  Dis: "))).isEmpty());
    QVERIFY(!panel.lines.filter(QRegularExpression(QStringLiteral("^  7 slider shown -?\\d"))).isEmpty());
    QVERIFY(shown_texts(panel, 2).contains(QStringLiteral("Nashville        (BNA)")));
    // The panel caught the marquee on its way: a window of the sentence the feed sent.
    QVERIFY(flown.contains("Current Weather for 0000..."));
    bool marquee_seen = false;
    for (const QString& t : shown_texts(panel, 5))
      if (!t.startsWith(QLatin1String("Station:")) && !t.trimmed().isEmpty())
        marquee_seen = marquee_seen || flown.contains(" line4 #00ff00 \"" + t.toUtf8() + "\"\n");
    QVERIFY(marquee_seen);
    QVERIFY(flown.contains(" click 1 -> Nashville        (BNA)\n"));
    QVERIFY(flown.contains(" click 4 -> marquee\n"));
    QVERIFY(flown.contains(" line2 #00ff00 \"Hdg: "));
    QVERIFY(QRegularExpression(QStringLiteral("0:00:05 slots 5=-?\\d+ 6=0 7=0\n")).match(QString::fromUtf8(flown)).hasMatch());
  }
};

QTEST_GUILESS_MAIN(PanelProgramsTest)
#include "tst_panel_programs.moc"

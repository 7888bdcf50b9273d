// Get METAR: a 10 MB report file fetched from a web server on 127.0.0.1 (a
// process of its own, so its copy of the body does not count) and saved as
// "zaz.txt" (wall time, and the peak memory it added over the body's size);
// the text of a 5 MB page in the browser pane, as plain text and as HTML (the
// reports in one preformatted block, and each in a paragraph of its own); and
// the URL list of 10,000 lines read and put into the Get METAR list.
#include "bench_memory.h"
#include "bench_reports.h"
#include "loopback_http.h"
#include "mainwin/program.h"
#include "platform/qt_clock.h"
#include "platform/system_dial_up.h"
#include "platform/url_opener.h"
#include "wxfetch/getmet_services.h"
#include "wxfetch/metlist.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr qint64 kBody = 10 * 1024 * 1024;
constexpr qint64 kPage = 5 * 1024 * 1024;

// The server side: serves `size` bytes of reports at /big.txt and prints its address.
int serve(qint64 size) {
  sv::test::LoopbackHttp server;
  QByteArray body = bench::report_file(2000);
  while (body.size() < size) body += body;
  body.truncate(size);
  server.serve(QStringLiteral("/big.txt"), body);
  QTextStream(stdout) << server.url(QStringLiteral("/big.txt")) << Qt::endl;
  return QCoreApplication::exec();
}

void download(const QString& self) {
  QProcess server;
  server.start(self, {QStringLiteral("--serve"), QString::number(kBody)});
  if (!server.waitForReadyRead(30000)) return;
  const QString url = QString::fromLatin1(server.readLine()).trimmed();

  QTemporaryDir home;
  sv::Program program(home.path(), std::make_unique<sv::QtClock>(), std::make_unique<bench::QuietBox>());
  sv::SystemDialUp dial;
  sv::RecordingUrlOpener opener;
  sv::GetMetarServices services(program.ctx(), dial, opener);
  sv::GetMetar& getmet = services.open_getmet();
  getmet.set_Combo1(url);
  getmet.set_Check1(false);
  QEventLoop loop;
  QObject::connect(&getmet, &sv::GetMetar::transferEnded, &loop, &QEventLoop::quit);
  bench::reset_peak_rss();
  const long rss_before = bench::peak_rss_kb();
  QElapsedTimer wall;
  wall.start();
  getmet.Command2_Click();
  loop.exec();
  const double ms = wall.nsecsElapsed() / 1e6;
  const long added = bench::peak_rss_kb() - rss_before;
  std::printf("download_10MB wall_ms=%.1f saved=%lld peak_rss_added_kb=%ld body_kb=%lld ratio=%.2f status=\"%s\"\n", ms,
              static_cast<long long>(QFileInfo(program.ctx().folder.path("zaz.txt")).size()), added,
              static_cast<long long>(kBody / 1024), added / double(kBody / 1024), qPrintable(getmet.view().Label1));
  server.kill();
  server.waitForFinished();
}

void page_text(const char* kind, const QByteArray& body, const QString& type) {
  sv::PageDocument document;
  QElapsedTimer wall;
  wall.start();
  sv::fill_page(document, body, type);
  const QString text = document.toPlainText();
  std::printf("page_text_5MB kind=%s wall_ms=%.1f chars=%lld\n", kind, wall.nsecsElapsed() / 1e6,
              static_cast<long long>(text.size()));
}

void url_list() {
  QTemporaryDir home;
  sv::Program program(home.path(), std::make_unique<sv::QtClock>(), std::make_unique<bench::QuietBox>());
  QByteArray file;
  for (int i = 0; i < 10000; ++i)
    file += "http://metar" + QByteArray::number(i) + ".example.gov/data/cycles/12Z.TXT\r\n";
  QFile out(program.ctx().folder.path(QLatin1String(sv::kMetList)));
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) return;
  out.close();
  sv::SystemDialUp dial;
  sv::RecordingUrlOpener opener;
  sv::GetMetarServices services(program.ctx(), dial, opener);
  sv::GetMetar& getmet = services.open_getmet();
  QElapsedTimer wall;
  wall.start();
  const bool ok = getmet.reload_list();
  const double reload_ms = wall.nsecsElapsed() / 1e6;
  wall.restart();
  const QString text = sv::read_metlist_text(program.ctx().folder).value_or(QString());
  const double editor_read_ms = wall.nsecsElapsed() / 1e6;
  wall.restart();
  const bool written = sv::write_metlist_text(program.ctx().folder, text);
  const double editor_save_ms = wall.nsecsElapsed() / 1e6;
  std::printf(
      "metlist_10000 list_reload_ms=%.2f entries=%lld editor_open_ms=%.2f editor_save_ms=%.2f (written to disk) "
      "ok=%d\n",
      reload_ms, static_cast<long long>(getmet.view().Combo1_list.size()), editor_read_ms, editor_save_ms,
      ok && written);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--serve") return serve(QByteArray(argv[2]).toLongLong());
  download(QCoreApplication::applicationFilePath());
  QByteArray reports = bench::report_file(2000);
  while (reports.size() < kPage) reports += reports;
  reports.truncate(kPage);
  page_text("plain", reports, QStringLiteral("text/plain"));
  page_text("html-pre", "<html><body><h1>Reports</h1><pre>" + reports + "</pre></body></html>",
            QStringLiteral("text/html"));
  // The hardest case: every report a paragraph of its own.
  QByteArray paragraphs = "<html><body><h1>Reports</h1>";
  for (const QByteArray& line : reports.split('\n')) paragraphs += "<p>" + line + "</p>";
  paragraphs.truncate(kPage);
  page_text("html-paragraphs", paragraphs + "</body></html>", QStringLiteral("text/html"));
  url_list();
  return 0;
}

// Start-up of the program to the main window: once on a fresh program folder,
// and once on a folder whose database holds the weather of 6,700 stations,
// started with "W" so the station list is rebuilt and the waypoint store is
// loaded with every station in it. Prints for each the time to the main
// window's first paint, the time to the end of start-up, the store's size
// and the peak memory; the application object's own start, which comes
// before either, and the shipped typefaces' registration are printed apart.
#include "bench_memory.h"
#include "bench_reports.h"
#include "mainwin/program.h"
#include "mainwin/ui/zaz_window.h"
#include "platform/fonts/shipped_fonts.h"
#include "platform/qt_clock.h"
#include "weather/import_commands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// Notes when a widget is first painted.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
  qint64 ms = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && ms < 0) ms = clock_.elapsed();
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
};

// A program folder whose database holds the weather of `stations` stations.
bool fill_weather(const QString& home, int stations) {
  sv::Program program(home, std::make_unique<sv::QtClock>(), std::make_unique<bench::QuietBox>());
  sv::Context& ctx = program.ctx();
  if (!program.prepare()) return false;
  const QByteArray reports = bench::report_file(stations);
  QFile out(ctx.folder.path(QStringLiteral("bench.txt")));
  if (!out.open(QIODevice::WriteOnly) || out.write(reports) != reports.size()) return false;
  out.close();
  ctx.state.wx.AutoWx = -1;
  ctx.state.wx.WxFile = QStringLiteral("bench.txt");
  const auto outcome = sv::update_weather(ctx);
  return outcome && outcome->rows > 0;
}

void start(const char* what, const QString& home, const QString& command_line) {
  QElapsedTimer clock;
  clock.start();
  sv::Program program(home, std::make_unique<sv::QtClock>(), std::make_unique<bench::QuietBox>(),
                      [] { QCoreApplication::processEvents(); });
  if (!program.prepare()) return;
  sv::ZazWindow window(program);
  FirstPaint paint(clock);
  window.installEventFilter(&paint);
  if (!window.load(command_line)) return;
  const qint64 ready_ms = clock.elapsed();
  while (paint.ms < 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const sv::ProgramState& s = program.ctx().state;
  std::printf("startup %s first_paint_ms=%lld ready_ms=%lld stations=%d store=%d peak_rss_kb=%ld\n", what,
              static_cast<long long>(paint.ms), static_cast<long long>(ready_ms), s.stations.StationCount(),
              s.waypoints.WaypCount, bench::peak_rss_kb());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer process;
  process.start();
  QApplication app(argc, argv);
  std::printf("startup application_object_ms=%lld\n", static_cast<long long>(process.elapsed()));
  QElapsedTimer fonts;
  fonts.start();
  sv::use_shipped_fonts();  // as the program does, before its first window
  std::printf("startup shipped_fonts_ms=%lld\n", static_cast<long long>(fonts.elapsed()));
  QTemporaryDir fresh;
  start("fresh_folder", fresh.path(), QString());
  QTemporaryDir weather;
  if (!fill_weather(weather.path(), 6700)) return 1;
  start("6700_stations_W", weather.path(), QStringLiteral("W"));
  return 0;
}

// The METAR import (parse, derive, write, station list) of 1,000, 10,000 and
// 32,000 reports into a new program folder prepared as the program prepares
// it, on the real clock, yielding to a real event loop. Prints per size: wall
// time up to the end of the copy of the write-ahead log the import leaves to a
// thread of its own (the import's work is not done before it), the time at
// which the import returned and the copy's own time, the largest gap between
// two yields (the start and the end count as yields), the peak memory of the
// import and the folder's preparation time.
// Arguments: report counts (default 1000 10000 32000).
#include "bench_memory.h"
#include "bench_reports.h"
#include "mainwin/program.h"
#include "platform/background_checkpoint.h"
#include "platform/qt_clock.h"
#include "weather/metar_import.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void run(int count) {
  QTemporaryDir home;
  const QByteArray file = bench::report_file(count);
  QElapsedTimer since_yield;
  qint64 max_gap = 0;
  int yields = 0;
  const auto yield = [&] {
    max_gap = std::max(max_gap, since_yield.elapsed());
    ++yields;
    QCoreApplication::processEvents();
    since_yield.restart();
  };
  sv::Program program(home.path(), std::make_unique<sv::QtClock>(), std::make_unique<bench::QuietBox>(), yield);
  sv::Context& ctx = program.ctx();
  QElapsedTimer prepare;
  prepare.start();
  if (!program.prepare()) return;
  const qint64 prepare_ms = prepare.elapsed();
  QFile out(ctx.folder.path(QStringLiteral("bench.txt")));
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) return;
  out.close();

  ctx.state.wx.AutoWx = -1;
  ctx.state.wx.WxFile = QStringLiteral("bench.txt");
  bench::reset_peak_rss();
  const long rss_before = bench::peak_rss_kb();
  const double cpu_before = cpu_ms();
  QElapsedTimer wall;
  wall.start();
  since_yield.start();
  const sv::ImportOutcome outcome = sv::import_metar(ctx);
  max_gap = std::max(max_gap, since_yield.elapsed());
  const double returned_ms = wall.nsecsElapsed() / 1e6;
  sv::wait_for_background_checkpoint();
  const double ms = wall.nsecsElapsed() / 1e6;
  const double cpu = cpu_ms() - cpu_before;
  std::printf(
      "metar_import reports=%d wall_ms=%.1f returned_ms=%.1f copy_ms=%.1f cpu_ms=%.1f max_yield_gap_ms=%lld "
      "yields=%d rows=%d stations=%d peak_rss_kb=%ld (at start %ld) new_folder_prepare_ms=%lld\n",
      count, ms, returned_ms, sv::last_background_checkpoint_ms(), cpu, static_cast<long long>(max_gap), yields,
      outcome.rows, ctx.state.stations.StationCount(), bench::peak_rss_kb(), rss_before,
      static_cast<long long>(prepare_ms));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QList<int> counts;
  for (int i = 1; i < argc; ++i) counts.append(QByteArray(argv[i]).toInt());
  if (counts.isEmpty()) counts = {1000, 10000, 32000};
  for (int n : counts) run(n);
  return 0;
}

// A line-1 click's round trip across processes: the panel (here, in this
// process, at its 55 ms pace) presses line 1; svdrive fly --gauge, at real
// time in a process of its own, answers at its next 400 ms tick; the trip ends
// with the first panel frame drawn after the answer. Prints the median and
// the worst of 100 clicks.
#include "gauge/feed/svfeed.h"
#include "gauge/gauge_host_abi.h"
#include "gauge/host/panel_host.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kClicks = 100;
constexpr auto kFrame = std::chrono::milliseconds(SV_GAUGE_FRAME_MS);
const QPoint kLine1(100, 30);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QByteArray name = QByteArray("/sv-bench-click-") + QByteArray::number(getpid());
  qputenv("SKYVANE_FEED", name);
  SVstart();

  QTemporaryDir home;
  QProcess fly;
  fly.setProcessChannelMode(QProcess::MergedChannels);
  fly.start(QStringLiteral(SV_SVDRIVE), {"--home", home.path(), "fly", "--plan", QStringLiteral(SV_PLAN), "--gauge",
                                          "--minutes", "30", "--speedup", "1"});
  QByteArray flown;
  while (!flown.contains(" line1 ") && fly.waitForReadyRead(30000)) flown += fly.readAll();

  QString error;
  auto host = sv::PanelHost::open(QStringLiteral(SV_GAUGE_FILE), &error, {});
  if (!host || !flown.contains(" line1 ")) {
    std::fprintf(stderr, "bench_gauge_click: %s\n", host ? "the feed did not start" : qPrintable(error));
    fly.kill();
    fly.waitForFinished();
    shm_unlink(name.constData());
    return 1;
  }
  host->create();

  std::vector<double> trips;
  auto next_frame = Clock::now();
  const auto frame = [&] {
    next_frame += kFrame;
    std::this_thread::sleep_until(next_frame);
    fly.readAll();  // keep the driver's output from filling the pipe
  };
  while (int(trips.size()) < kClicks) {
    frame();
    host->frame();
    host->press(kLine1);
    const auto pressed = Clock::now();
    for (;;) {
      frame();
      const bool answered = SVGetint(1) == 0;
      host->frame();
      if (answered) break;
    }
    trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    // Clicks at different points of the feed's 400 ms tick.
    for (int i = 0; i < int(trips.size()) % 7; ++i) {
      frame();
      host->frame();
    }
  }
  host->kill();
  fly.kill();
  fly.waitForFinished();
  shm_unlink(name.constData());

  std::sort(trips.begin(), trips.end());
  std::printf("click_round_trip clicks=%d median_ms=%.1f worst_ms=%.1f\n", kClicks, trips[trips.size() / 2],
              trips.back());
  return 0;
}

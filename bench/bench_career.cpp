// A career flight update as the Pilot window's load makes it: take the
// career's lock, read and unscramble pilot.dat, fold the flight in, copy the
// old record to pilot.bak and write the new one through a temporary file with
// fsync, on the disk that holds the temporary folder, then let the lock go.
// On the wall clock: the fsync's wait is most of the time.
#include "bench_main.h"
#include "gpsatc/career_flight.h"
#include "gpsatc/career_lock.h"
#include "gpsatc/career_update.h"
#include "gpsatc/pilot_view.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QTemporaryDir>

namespace {

void BM_FlightUpdate(benchmark::State& state) {
  QTemporaryDir home;
  sv::Program program(home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<sv::ScriptedMessageBox>());
  sv::start_career(program.ctx().folder, QStringLiteral("Ann Flyer"));
  sv::CareerFlight flight;
  flight.ratings = {90, 80, 70, 100, 85};
  flight.segments = 1;
  flight.call_sign = QStringLiteral("Skyvane 12");
  flight.destination = QStringLiteral("KCLT");
  for (auto _ : state) {
    const sv::PilotOpen open = sv::open_pilot(program.ctx(), &flight);
    if (!open.view) {
      state.SkipWithError("the update was not saved");
      break;
    }
    benchmark::DoNotOptimize(open.view->record().PeriodFlights);
  }
}
BENCHMARK(BM_FlightUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The disk's own share: one record-sized file written through a temporary
// file with fsync and renamed, as the update does once. What the update takes
// beyond this is its own work.
void BM_DurableWrite(benchmark::State& state) {
  QTemporaryDir home;
  const QString path = home.filePath(QStringLiteral("pilot.dat"));
  const QByteArray record(240, 'x');
  for (auto _ : state) {
    if (!sv::text::write_bytes(path, record)) {
      state.SkipWithError("the file was not written");
      break;
    }
  }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The lock's own share: its file made, locked, removed and let go.
void BM_CareerLock(benchmark::State& state) {
  QTemporaryDir home;
  const sv::ProgramFolder folder(home.path());
  for (auto _ : state) {
    const sv::CareerLock lock(folder);
    if (!lock.held()) {
      state.SkipWithError("the lock was not taken");
      break;
    }
  }
}
BENCHMARK(BM_CareerLock)->Unit(benchmark::kMicrosecond);

}  // namespace

SV_BENCHMARK_MAIN()

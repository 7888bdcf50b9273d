// The update installer's copy: the build's update folder staged, checked and
// swapped into a program folder that holds an older copy of every file, with
// the journal that makes the swap safe against a kill; the run after a kill;
// and the rollback when the last file cannot be put in place. All on the wall
// clock: the disk's waits are most of the time.
#include "bench_main.h"
#include "updater/update_copy.h"
#include "updater/update_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

// A program folder with every update file in an older version.
struct Installed {
  QTemporaryDir dir;
  Installed() {
    for (const QString& name : sv::kUpdateFiles) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write("older version\n");
    }
  }
};

void BM_InstallBuiltUpdate(benchmark::State& state) {
  std::optional<Installed> prog;  // made and removed while the clock stands
  for (auto _ : state) {
    state.PauseTiming();
    prog.emplace();
    state.ResumeTiming();
    const auto result = sv::copy_update_files(QStringLiteral(SV_UPDATE_DIR), prog->dir.path(), sv::kUpdateFiles);
    if (!result.ok) state.SkipWithError(qPrintable(result.failure_line()));
  }
}
BENCHMARK(BM_InstallBuiltUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The swap alone: the journal on the disk, every old file kept aside under a
// second name and the new one renamed over it, the journal marked "swapped",
// the staging folder removed. A link or a rename costs the same for any size
// of file, so the staged files are small.
void BM_SwapWithJournal(benchmark::State& state) {
  std::optional<Installed> prog;
  for (auto _ : state) {
    state.PauseTiming();
    prog.emplace();
    sv::StagingFolder staging(prog->dir.path());
    sv::SwapJournal journal;
    QDir().mkpath(staging.path());
    for (const QString& name : sv::kUpdateFiles) {
      QFile file(staging.staged(name));
      if (file.open(QIODevice::WriteOnly)) file.write("newer version\n");
      journal.entries.append({name, true});
    }
    state.ResumeTiming();
    int restored = 0;
    if (!staging.swap(journal, &restored)) state.SkipWithError(qPrintable(staging.reason));
  }
}
BENCHMARK(BM_SwapWithJournal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The installer was killed half-way through its swap: the next run's undoing
// of it from the journal.
void BM_UndoKilledSwap(benchmark::State& state) {
  struct Killed {};
  Installed update;  // one line a file
  std::optional<Installed> prog;
  for (auto _ : state) {
    state.PauseTiming();
    prog.emplace();
    int steps = 0;
    try {
      sv::copy_update_files(update.dir.path(), prog->dir.path(), sv::kUpdateFiles,
                            [&steps](sv::FileStep step, const QString& a, const QString& b) {
                              const bool taken = sv::take_step(step, a, b);
                              if (++steps == int(sv::kUpdateFiles.size())) throw Killed{};
                              return taken;
                            });
    } catch (const Killed&) {
    }
    state.ResumeTiming();
    int restored = 0;
    if (sv::StagingFolder(prog->dir.path()).recover(&restored) != sv::Interrupted::Undone)
      state.SkipWithError("the kill was not undone");
  }
}
BENCHMARK(BM_UndoKilledSwap)->Unit(benchmark::kMillisecond)->UseRealTime();

// The last file cannot be put in place: every file swapped in before it goes
// back. With the built update most of the time is the staging copy; with
// one-line files it is the swap and the rollback themselves.
void rollback_at_the_last_file(benchmark::State& state, const QString& from) {
  const QString staged_last = QStringLiteral("%1/svgps.gau").arg(sv::kStagingFolder);
  const auto refuse_last = [&staged_last](sv::FileStep step, const QString& a, const QString& b) {
    return !a.endsWith(staged_last) && sv::take_step(step, a, b);
  };
  std::optional<Installed> prog;
  for (auto _ : state) {
    state.PauseTiming();
    prog.emplace();
    state.ResumeTiming();
    const auto result = sv::copy_update_files(from, prog->dir.path(), sv::kUpdateFiles, refuse_last);
    if (result.ok || result.restored == 0) state.SkipWithError("nothing was rolled back");
  }
}

void BM_RollbackBuiltUpdate(benchmark::State& state) { rollback_at_the_last_file(state, QStringLiteral(SV_UPDATE_DIR)); }
BENCHMARK(BM_RollbackBuiltUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RollbackSmallFiles(benchmark::State& state) {
  Installed update;  // one line a file
  rollback_at_the_last_file(state, update.dir.path());
}
BENCHMARK(BM_RollbackSmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

SV_BENCHMARK_MAIN()

// The update installer's copy: the build's update folder staged, checked and
// swapped into a program folder that holds an older copy of every file, and
// the rollback when the last file cannot be put in place.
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
BENCHMARK(BM_InstallBuiltUpdate)->Unit(benchmark::kMillisecond);

// The last file cannot be put in place: every file swapped in before it goes
// back. With the built update most of the time is the staging copy; with
// one-line files it is the swap and the rollback themselves.
void rollback_at_the_last_file(benchmark::State& state, const QString& from) {
  const auto refuse_last = [](const QString& a, const QString& b) {
    return !b.endsWith(QStringLiteral("/svgps.gau")) && QFile::rename(a, b);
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
BENCHMARK(BM_RollbackBuiltUpdate)->Unit(benchmark::kMillisecond);

void BM_RollbackSmallFiles(benchmark::State& state) {
  Installed update;  // one line a file
  rollback_at_the_last_file(state, update.dir.path());
}
BENCHMARK(BM_RollbackSmallFiles)->Unit(benchmark::kMillisecond);

}  // namespace

SV_BENCHMARK_MAIN()

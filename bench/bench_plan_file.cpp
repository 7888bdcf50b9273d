// The plan file's cost: reading and writing a 2,000-point plan with 201
// weather entries, alone and as the main window's Load and Save (the Load
// with the weather declined, and with the weather imported).
#include "bench_main.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "planning/plan_file.h"
#include "platform/manual_clock.h"

#include <QTemporaryDir>

namespace {

constexpr int kPoints = 2000;

// Point i sits at lat 30 + i·0.00731234567 and lon -120 + i·0.0271234567, so i = 1000 is at
// 37.31234567, -92.8765433.
sv::PlanFile big_plan() {
  sv::PlanFile plan;
  for (int i = 0; i < kPoints; ++i) {
    const double lat = 30 + i * 0.00731234567, lon = -120 + i * 0.0271234567;
    plan.points.append({QStringLiteral("Point %1 (P%1)").arg(i), lat, lon, QStringLiteral("33000"),
                        QStringLiteral("0.78"), 33000, 0.78});
  }
  for (int d = 0; d < sv::kPlanWxEntries; ++d) {
    sv::PlanWxEntry e;
    // The key is d padded to four digits followed by the name of point d·10; for example, d = 3
    // gives "0003Point 30 (P30)".
    e.key = QStringLiteral("%1Point %2 (P%2)").arg(d, 4, 10, QLatin1Char('0')).arg(d * 10);
    const double values[15] = {30 + d * 0.0731234567, -120 + d * 0.271234567, 4, 3000, 5000, 2, 12000, 14000, 12,
                               250, 3000, 0.75, 4, 27, 29.92};
    // `value` is indexed from 1 to 15, so `values` is shifted down by one; only the first two
    // values change with d.
    for (int k = 1; k <= 15; ++k) e.value(k) = values[k - 1];
    plan.weather.append(e);
  }
  return plan;
}

struct Bench {
  QTemporaryDir home;
  // `files` and `box` do not own what they point at: they point at the scripted dialog and message
  // box after these move into the program, so each load can queue its answers.
  sv::ScriptedFileDialog* files = nullptr;
  sv::ScriptedMessageBox* box = nullptr;
  std::unique_ptr<sv::Program> program;
  QString path = home.filePath(QStringLiteral("big.fpl"));

  Bench() {
    auto f = std::make_unique<sv::ScriptedFileDialog>();
    auto b = std::make_unique<sv::ScriptedMessageBox>();
    files = f.get();
    box = b.get();
    program = std::make_unique<sv::Program>(home.path(), std::make_unique<sv::ManualClock>(), std::move(b), [] {},
                                            std::move(f));
    program->prepare();
    // Without this, every plan load would also reload the waypoint store and count its time.
    program->ctx().hooks.Load_Waypoints = [] {};  // the store load is measured on its own
    sv::write_plan_file(path, big_plan());
  }
  // Queues the plan's path and `answer` (sv::kNo or sv::kYes) for the message box, and clears the
  // record of shown boxes so it does not grow over the iterations.
  bool load(int answer) {
    files->answers = {path};
    box->answers = {answer};
    box->shown.clear();
    return sv::load_plan(program->ctx());
  }
};

void BM_ReadPlanFile(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    const sv::PlanRead read = sv::read_plan_file(b.path);
    if (!read.ok()) state.SkipWithError("the plan did not read");
    benchmark::DoNotOptimize(read.plan.points.size());
  }
}
BENCHMARK(BM_ReadPlanFile)->Unit(benchmark::kMillisecond);

void BM_WritePlanFile(benchmark::State& state) {
  Bench b;
  // The plan is built once, outside the timing; each iteration rewrites out.fpl.
  const sv::PlanFile plan = big_plan();
  const QString out = b.home.filePath(QStringLiteral("out.fpl"));
  for (auto _ : state)
    if (!sv::write_plan_file(out, plan)) state.SkipWithError("the plan was not written");
}
BENCHMARK(BM_WritePlanFile)->Unit(benchmark::kMillisecond);

void BM_MainWindowLoadWeatherDeclined(benchmark::State& state) {
  Bench b;
  for (auto _ : state)
    if (!b.load(sv::kNo)) state.SkipWithError("the plan did not load");
}
BENCHMARK(BM_MainWindowLoadWeatherDeclined)->Unit(benchmark::kMillisecond);

void BM_MainWindowSave(benchmark::State& state) {
  Bench b;
  // One untimed load leaves a plan in the program to save; the file name is queued again before
  // every save.
  b.load(sv::kNo);
  const QString out = b.home.filePath(QStringLiteral("out.fpl"));
  for (auto _ : state) {
    b.files->answers = {out};
    if (!sv::save_plan(b.program->ctx())) state.SkipWithError("the plan was not saved");
  }
}
BENCHMARK(BM_MainWindowSave)->Unit(benchmark::kMillisecond);

void BM_MainWindowLoadWithWeatherImport(benchmark::State& state) {
  Bench b;
  for (auto _ : state)
    if (!b.load(sv::kYes)) state.SkipWithError("the plan did not load");
}
BENCHMARK(BM_MainWindowLoadWithWeatherImport)->Unit(benchmark::kMillisecond);

}  // namespace

SV_BENCHMARK_MAIN()

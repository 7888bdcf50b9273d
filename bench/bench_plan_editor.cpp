// The plan editor's cost: adding the 2,000th row, and inserting a 100-point
// STAR (or SID) into a 1,900-point plan, in the logic alone and with the
// window's three lists following; and the same STAR into the main window's route.
#include "bench_main.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/sid_star_route.h"
#include "planning/plan_editor.h"
#include "planning/ui/rorazierate_window.h"
#include "platform/manual_clock.h"
#include "shared/text_file.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Builds `n` plan lines of the form "prefix i (Pi)|lat|lon|33000|0.78", with latitude stepping
// 0.0073 from 30 and longitude stepping 0.027 from -120, printed to six decimals; for example, i =
// 100 with "Point" gives "Point 100 (P100)|30.730000|-117.300000|33000|0.78".
QStringList plan_lines(int n, const char* prefix) {
  QStringList lines;
  for (int i = 0; i < n; ++i)
    lines.append(QStringLiteral("%1 %2 (P%2)|%3|%4|33000|0.78")
                     .arg(QLatin1String(prefix))
                     .arg(i)
                     .arg(30 + i * 0.0073, 0, 'f', 6)
                     .arg(-120 + i * 0.027, 0, 'f', 6));
  return lines;
}

// A temporary program folder holding the two plans and the 100-point route; the constructor sets
// exactly one of `window` and `logic`.
struct Bench {
  QTemporaryDir home;
  // Not owning: it points at the dialog the program owns, so tests can queue the file name each
  // load or insert will take.
  sv::ScriptedFileDialog* files = nullptr;
  std::unique_ptr<sv::Program> program;
  std::unique_ptr<sv::RorazierateWindow> window;  // with the window's lists, when asked for
  std::unique_ptr<sv::PlanEditor> logic;

  explicit Bench(bool with_window) {
    auto f = std::make_unique<sv::ScriptedFileDialog>();
    files = f.get();
    // The empty lambda is the program's yield, so nothing else runs during the timed calls.
    program = std::make_unique<sv::Program>(home.path(), std::make_unique<sv::ManualClock>(),
                                            std::make_unique<sv::ScriptedMessageBox>(), [] {}, std::move(f));
    // A 1999-point plan for the add test, a 1900-point plan for the inserts, and a 100-point
    // "Star" route to insert.
    sv::text::write_lines(home.filePath(QStringLiteral("plan1999.fpl")), plan_lines(1999, "Point"));
    sv::text::write_lines(home.filePath(QStringLiteral("plan1900.fpl")), plan_lines(1900, "Point"));
    sv::text::write_lines(home.filePath(QStringLiteral("route.str")), plan_lines(100, "Star"));
    if (with_window) window = std::make_unique<sv::RorazierateWindow>(program->ctx());
    else logic = std::make_unique<sv::PlanEditor>(program->ctx());
    // The point the editing buttons take, as a search would leave it.
    sv::WpsRow row;
    row.Name = QStringLiteral("Atlanta          (ATL)");
    row.Lat = QStringLiteral("333745");
    row.Lon = QStringLiteral("0842606");
    row.Type = QStringLiteral("V");
    program->ctx().state.wps.current = row;
  }
  // Uses the window's own editor when there is a window, so its lists follow every change;
  // otherwise it uses the bare logic.
  sv::PlanEditor& editor() { return window ? window->editor() : *logic; }
  void load(const char* name) {
    files->answers = {home.filePath(QLatin1String(name))};
    // A failed load ends the whole process, so no benchmark runs on a plan of the wrong size.
    if (!editor().load()) std::abort();
  }
};

void add_2000th_row(benchmark::State& state, bool with_window) {
  Bench b(with_window);
  b.load("plan1999.fpl");
  // Only `add()` is timed. The count check and the removal of row 1999 (the new, zero-based last
  // row) run while timing is paused, so each iteration starts again from 1999 rows.
  for (auto _ : state) {
    b.editor().add();
    state.PauseTiming();
    if (b.editor().rows().PlanCount() != 2000) state.SkipWithError("the row was not added");
    b.editor().select_row(1999);
    b.editor().remove();
    state.ResumeTiming();
  }
}
void BM_Add2000thRow(benchmark::State& state) { add_2000th_row(state, false); }
void BM_Add2000thRowWithWindow(benchmark::State& state) { add_2000th_row(state, true); }
BENCHMARK(BM_Add2000thRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add2000thRowWithWindow)->Unit(benchmark::kMillisecond);

void insert_100_into_1900(benchmark::State& state, bool with_window, sv::SidStarKind kind) {
  Bench b(with_window);
  for (auto _ : state) {
    // Each iteration reloads the 1900-point plan and queues route.str as the dialog's answer, both
    // untimed; the 100 inserted points must then bring the count to 2000.
    state.PauseTiming();
    b.load("plan1900.fpl");
    b.files->answers = {b.home.filePath(QStringLiteral("route.str"))};
    state.ResumeTiming();
    b.editor().insert_sid_star(kind);
    if (b.editor().rows().PlanCount() != 2000) state.SkipWithError("the route was not inserted");
  }
}
void BM_Star100Into1900(benchmark::State& state) { insert_100_into_1900(state, false, sv::SidStarKind::Star); }
void BM_Star100Into1900WithWindow(benchmark::State& state) {
  insert_100_into_1900(state, true, sv::SidStarKind::Star);
}
void BM_Sid100Into1900WithWindow(benchmark::State& state) { insert_100_into_1900(state, true, sv::SidStarKind::Sid); }
BENCHMARK(BM_Star100Into1900)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Star100Into1900WithWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sid100Into1900WithWindow)->Unit(benchmark::kMillisecond);

void BM_Star100Into1900MainRoute(benchmark::State& state) {
  Bench b(false);
  // The plan is read once; `put_route` restores the 1900-point route before each timed insert, and
  // 100 is the count of points expected to be inserted.
  const sv::PlanRead base = sv::read_plan_file(b.home.filePath(QStringLiteral("plan1900.fpl")));
  sv::Context& ctx = b.program->ctx();
  for (auto _ : state) {
    state.PauseTiming();
    sv::put_route(ctx, base.plan.points);
    b.files->answers = {b.home.filePath(QStringLiteral("route.str"))};
    state.ResumeTiming();
    if (sv::insert_sid_star_route(ctx, sv::SidStarKind::Star) != 100) state.SkipWithError("not inserted");
  }
}
BENCHMARK(BM_Star100Into1900MainRoute)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the QApplication build windows without a display, unless the
  // caller has already chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return bench::run_benchmarks<QApplication>(argc, argv);
}

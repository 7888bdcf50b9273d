// The report file's lines: the block-at-a-time line reader over a real-shaped
// report file (reports of the shipped sample under distinct stations), over
// lines as long as the report line limit allows, and over a line that never
// ends (8, 16 and 32 MB without a line end), which it refuses once the limit
// is passed; an SA line at that limit; and the import command on a report
// file with a line that never ends (8 MB written out, 600 MB sparse), which
// must refuse the file at once.
#include "bench_main.h"
#include "bench_reports.h"
#include "mainwin/program.h"
#include "platform/manual_clock.h"
#include "shared/line_cursor.h"
#include "shared/program_state.h"
#include "weather/fix_metar_file.h"
#include "weather/import_commands.h"
#include "weather/sa_line.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qint64 kMB = 1024 * 1024;

QString put(const QTemporaryDir& dir, const QByteArray& bytes, qint64 size = -1) {
  QFile file(dir.filePath(QStringLiteral("reports.txt")));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  if (size >= 0) file.resize(size);  // sparse: no disk, and no line end
  return file.fileName();
}

// Every line of the file through the cursor; the benchmark fails when the
// reading does not end as `refused` says.
void read_all(benchmark::State& state, const QString& path, qsizetype line_limit, bool refused) {
  qint64 bytes = 0;
  for (auto _ : state) {
    sv::text::FileLineCursor lines(path, sv::text::kLargeLimit, line_limit);
    while (const auto line = lines.next()) bytes += line->size();
    if ((!lines.ok() || lines.failed()) != refused) state.SkipWithError("the reading ended otherwise");
  }
  state.SetBytesProcessed(bytes);
}

void BM_CursorReportFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = put(dir, bench::report_file(static_cast<int>(state.range(0))));
  read_all(state, path, sv::kReportLineLimit, false);
}
BENCHMARK(BM_CursorReportFile)->Arg(32000)->Arg(320000)->Unit(benchmark::kMillisecond);

void BM_CursorEndlessLine(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = put(dir, QByteArray(state.range(0) * kMB, 'x'));
  read_all(state, path, sv::kReportLineLimit, true);
}
BENCHMARK(BM_CursorEndlessLine)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Lines as long as a line may be, 8 and 32 MB of them: the reading of a
// long line costs its length, never a search again over what was read.
void BM_CursorLinesAtLimit(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray line = QByteArray(sv::kReportLineLimit, 'x') + "\r\n";
  const QString path = put(dir, line.repeated(state.range(0) * kMB / line.size()));
  read_all(state, path, sv::kReportLineLimit, false);
}
BENCHMARK(BM_CursorLinesAtLimit)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

// An SA line as long as a line may be: after its sky, one-digit groups
// without the slash group that the reading looks for to the line's end.
void BM_SaLineAtLimit(benchmark::State& state) {
  QString line = QStringLiteral("KXYZ SA 1853 SCT 25 7 8 ");
  while (line.size() + 2 <= sv::kReportLineLimit) line += QStringLiteral("1 ");
  sv::SystemRandom random;
  for (auto _ : state) benchmark::DoNotOptimize(sv::read_sa_line(line, random));
}
BENCHMARK(BM_SaLineAtLimit)->Unit(benchmark::kMillisecond);

// The import command, from the file's choice to its refusal.
void BM_ImportRefusesEndlessLine(benchmark::State& state) {
  QTemporaryDir home;
  sv::Program program(home.path(), std::make_unique<sv::ManualClock>(), std::make_unique<bench::QuietBox>());
  if (!program.prepare()) return state.SkipWithError("no program folder");
  sv::Context& ctx = program.ctx();
  const qint64 size = state.range(0) * kMB;
  QByteArray start = "KATL 121853Z 27010G18KT 10SM FEW040 22/14 A3002 ";
  const QString path = state.range(1) ? put(home, start, size) : put(home, start + QByteArray(size - start.size(), 'x'));
  for (auto _ : state) {
    ctx.state.wx.AutoWx = -1;
    ctx.state.wx.WxFile = path;
    const std::optional<sv::ImportOutcome> outcome = sv::update_weather(ctx);
    if (outcome && outcome->end != sv::ImportEnd::FileError) state.SkipWithError("the file was not refused");
  }
}
BENCHMARK(BM_ImportRefusesEndlessLine)
    ->Args({8, 0})
    ->Args({600, 1})
    ->ArgNames({"MB", "sparse"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

SV_BENCHMARK_MAIN()

// The voice ATC's cost: one dialogue tick on the recording link, one scroll
// tick of message lines from 200 to 1,000,000 characters, the KATL-KORD
// career flight under `svdrive atc`, and the GPS window's weather sentence
// over a table of 20,000 stations.
#include "bench_main.h"
#include "driver/driver.h"
#include "gpsatc/atc_engine.h"
#include "gpsatc/atc_scroll.h"
#include "gpsatc/gps2.h"
#include "gpsatc/gps_atc.h"
#include "gpsatc/gps_weather_sentence.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/message_box.h"
#include "platform/sim_window_host.h"
#include "shared/program_state.h"
#include "test_context.h"
#include "weather/weather_schema.h"
#include "weather/weather_table.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// An ATC flight in state 8, established on its arrival vector, checked every
// tick: the longest path a quiet tick takes.
struct Arrival {
  sv::test::TestContext t;
  sv::RecordingWindowHost host;
  sv::GpsAtc gps{t.ctx, host};

  Arrival() {
    t.state.parms.ATCon = -1;
    t.state.parms.UOM = QStringLiteral("U");
    t.zaz.set_lists({"P1", "KORD"}, {"5000", "2000"}, {"250", "180"});
    t.state.route.RouteLat[1] = 41.9786;
    t.state.route.RouteLon[1] = -87.9047;
    t.zaz.set_text(sv::Zaz::Text1, QStringLiteral("41.0000"));
    t.zaz.set_text(sv::Zaz::Text2, QStringLiteral("-87.9000"));
    t.zaz.set_text(sv::Zaz::Dist, QStringLiteral("40"));
    t.zaz.set_text(sv::Zaz::FWAYP, QStringLiteral("P1"));
    t.zaz.set_text(sv::Zaz::Hdg, QStringLiteral("350"));
    t.zaz.set_text(sv::Zaz::TAS, QStringLiteral("250"));
    t.zaz.set_text(sv::Zaz::AltHold, QStringLiteral("5000"));
    t.zaz.set_text(sv::Zaz::SpdHold, QStringLiteral("250"));
    t.sim.hdg = 350;
    t.sim.alt = 5000;
    t.sim.tas = 250;
    gps.open();
    gps.window()->Timer1().stop();
    sv::AtcDialogue& a = t.state.atc;
    a.AtcState = 8;
    a.AtcEstablished = a.AtcWasEstablished = 1;
    a.AtcTakeoffTicks = 13;
    a.AtcVectorTicks = 6;
    a.AtcCountLimit = 4;
    gps.window()->labels().set_visible(sv::GpsLabels::Label3, false);
  }
};

void BM_AtcTick(benchmark::State& state) {
  Arrival f;
  sv::GpsLabels& labels = f.gps.window()->labels();
  for (auto _ : state) {
    f.t.state.atc.AtcCycle = 1;  // never the fourth: the checks count and say nothing
    f.gps.engine().AtcTick(labels);
  }
  if (f.t.state.atc.AtcState != 8) state.SkipWithError("the tick left the arrival state");
}
BENCHMARK(BM_AtcTick)->Unit(benchmark::kMicrosecond);

// One scroll tick of a message line of state.range(0) characters (set on the
// label directly, past the cut a new line gets): the same cost for any length.
void BM_ScrollTick(benchmark::State& state) {
  Arrival f;
  sv::GpsLabels& labels = f.gps.window()->labels();
  const QString words = QStringLiteral("Skyvane 98. Please maintain current heading of 350 degrees. ");
  sv::AtcScroll& scroll = f.gps.scroll();
  for (auto _ : state) {
    if (!scroll.running()) {
      state.PauseTiming();
      // A line of its own, so the first step has no shared text to copy.
      QString line = sv::scroll_lead() + words.repeated(state.range(0) / words.size() + 1);
      line.truncate(state.range(0));
      labels.set_caption(sv::GpsLabels::Label1, line);
      line = QString();
      scroll.start(sv::AtcScroll::kScrollMs);
      state.ResumeTiming();
    }
    scroll.Timer3_Timer();
  }
}
BENCHMARK(BM_ScrollTick)->Unit(benchmark::kMicrosecond)->Arg(200)->Arg(10000)->Arg(1000000);

QString fast_temp() {
  return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/sv-bench-XXXXXX")
                                                             : QDir::tempPath() + QStringLiteral("/sv-bench-XXXXXX");
}

// The shipped plan with the shipped METAR reports, Atlanta to Chicago with Mach holds.
void BM_AtcFlightKatlKord(benchmark::State& state) {
  const QString data = QStringLiteral(SV_SOURCE_DATA_DIR "/home/");
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir home(fast_temp());
    state.ResumeTiming();
    QString out_text, err_text;
    QTextStream out(&out_text), err(&err_text);
    const int status = sv::run_driver({"--home", home.path(), "atc", "--plan", data + "katl-kord.fpl", "--weather",
                                       data + "metar.txt"},
                                      out, err);
    out.flush();
    if (status != 0 || !out_text.contains(QLatin1String(" rating "))) return state.SkipWithError("no rating");
  }
}
BENCHMARK(BM_AtcFlightKatlKord)->Unit(benchmark::kMillisecond)->Iterations(3);

// A weather table of 20,000 stations and Atlanta.
void fill_weather(sv::Database& db) {
  sv::ensure_weather_schema(db);
  QList<sv::WeatherRow> rows;
  for (int i = 0; i < 20000; ++i) {
    sv::WeatherRow r;
    r.ID = QStringLiteral("X%1").arg(i, 3, 36, QLatin1Char('0')).toUpper();
    r.Cl1Coverage = i % 9;
    r.cl1Base = 3000 + i % 5000;
    r.Visibility = 10;
    r.Pressure = 1013;
    rows.append(r);
  }
  sv::WeatherRow atlanta;
  atlanta.ID = QStringLiteral("KATL");
  atlanta.Cl1Coverage = 3;
  atlanta.cl1Base = 3850;
  rows.append(atlanta);
  sv::replace_weather(db, rows, [] {}, nullptr);
}

// The GPS window's sentence as its line 4 changes: the window holds the database open.
void BM_GpsSentence20000Rows(benchmark::State& state) {
  sv::test::TestContext t;
  sv::Database db(t.folder);
  fill_weather(db);
  for (auto _ : state) {
    const QString s = sv::station_sentence(db, QStringLiteral("KATL-HARTSFIELD"), QStringLiteral("U"), 50,
                                           sv::SentenceForm::Gps);
    if (s.isEmpty()) return state.SkipWithError("no sentence");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_GpsSentence20000Rows)->Unit(benchmark::kMicrosecond);

// The same from the program folder, opening the database each time (the ATC weather request, svdrive).
void BM_GpsSentenceOpening(benchmark::State& state) {
  sv::test::TestContext t;
  {
    sv::Database db(t.folder);
    fill_weather(db);
  }
  for (auto _ : state) {
    const QString s = sv::station_sentence(t.folder, QStringLiteral("KATL-HARTSFIELD"), QStringLiteral("U"), 50,
                                           sv::SentenceForm::Gps);
    if (s.isEmpty()) return state.SkipWithError("no sentence");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_GpsSentenceOpening)->Unit(benchmark::kMicrosecond);

}  // namespace

SV_BENCHMARK_MAIN()

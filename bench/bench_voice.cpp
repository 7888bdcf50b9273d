// The voice ATC's cost: a 200-character message rendered by espeak-ng, the
// spoken-line sequence's own work on simulated time, and the largest gap
// between ticks of a 50 ms timer while a line is spoken on the real clock.
#include "bench_main.h"
#include "gpsatc/voice_sequence.h"
#include "platform/audio/espeak_speech.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/speech.h"
#include "platform/manual_clock.h"
#include "platform/qt_clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

const QString kMessage = QStringLiteral(
    "Skyline 321, Atlanta departure, radar contact, climb and maintain one zero thousand, turn left heading two "
    "seven zero, contact Atlanta Center on one two four point five, good day and thanks for flying with us.")
                             .left(200);

sv::VoiceTable default_voices() { return sv::VoiceTable(); }

void BM_RenderMessage(benchmark::State& state) {
  if (sv::EspeakSpeech::find_program().isEmpty()) {
    state.SkipWithError("espeak-ng is not installed");
    return;
  }
  sv::EspeakSpeech speech(default_voices());
  speech.load(QStringLiteral("jim"));
  for (auto _ : state) {
    const sv::SpokenLine line = speech.render_now(QStringLiteral("jim"), kMessage);
    if (!line.ok) state.SkipWithError(qPrintable(line.error));
    benchmark::DoNotOptimize(line.length_ms);
  }
}
// The speech runs in a child process: the iterations are counted on the wall clock.
BENCHMARK(BM_RenderMessage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every step of a controller line with the pauses skipped on the manual clock.
void BM_SequenceWork(benchmark::State& state) {
  sv::ManualClock clock;
  sv::RecordingSpeech speech;
  sv::SilentSoundPlayer sounds;
  speech.load(QStringLiteral("jim"));
  speech.length_ms = 3000;
  sv::VoiceSequence voice(clock, speech, sounds, QStringLiteral("/nowhere"));
  for (auto _ : state) {
    bool done = false;
    voice.speak(QStringLiteral("jim"), kMessage, [&] { done = true; });
    while (!done) clock.advance(sv::TimedSteps::kPollMs);
    speech.said.clear();
  }
}
BENCHMARK(BM_SequenceWork)->Unit(benchmark::kMicrosecond);

// The largest gap between ticks of a 50 ms timer while `run` keeps the event
// loop going until it quits it.
qint64 largest_tick_gap(const std::function<void(QEventLoop&)>& run) {
  qint64 largest = 0;
  QEventLoop loop;
  QTimer ticker;
  QElapsedTimer since;
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] { largest = std::max(largest, since.restart()); });
  since.start();
  ticker.start(50);
  run(loop);
  loop.exec();
  return largest;
}

// A controller line spoken on the real clock with the real speech while a 50 ms
// timer ticks: the largest gap between two ticks, and beside it the largest gap
// of the same timer over the same time with nothing spoken (the machine's share).
void BM_TimerGapWhileSpoken(benchmark::State& state) {
  if (sv::EspeakSpeech::find_program().isEmpty()) {
    state.SkipWithError("espeak-ng is not installed");
    return;
  }
  sv::QtClock clock;
  sv::EspeakSpeech speech(default_voices());
  speech.load(QStringLiteral("jim"));
  sv::SilentSoundPlayer sounds;
  sv::VoiceSequence voice(clock, speech, sounds, QStringLiteral("/nowhere"));
  qint64 spoken = 0;
  qint64 idle = 0;
  for (auto _ : state) {
    QElapsedTimer took;
    took.start();
    spoken = std::max(spoken, largest_tick_gap([&](QEventLoop& loop) {
                        voice.speak(QStringLiteral("jim"), kMessage, [&] { loop.quit(); });
                      }));
    const int length = int(took.elapsed());
    state.PauseTiming();
    idle = std::max(idle, largest_tick_gap([&](QEventLoop& loop) {
                      QTimer::singleShot(length, &loop, &QEventLoop::quit);
                    }));
    state.ResumeTiming();
  }
  state.counters["largest_gap_ms"] = double(spoken);
  state.counters["idle_gap_ms"] = double(idle);
}
BENCHMARK(BM_TimerGapWhileSpoken)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

SV_BENCHMARK_MAIN()

#pragma once
// The main() of the Google Benchmark programs: the benchmarks run with a
// QCoreApplication, as the program's logic does (a QApplication for those
// that build windows).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace bench {

template <typename App = QCoreApplication>
int run_benchmarks(int argc, char** argv) {
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define SV_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }

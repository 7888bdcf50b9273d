#pragma once
// The main() of the Google Benchmark programs: the benchmarks run with a
// QCoreApplication, as the program's logic does.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace bench {

inline int run_benchmarks(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench

#define SV_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }

// Writes the benchmarks' report file (bench_reports.h) for scripts that run
// whole programs on it. Usage: make_bench_reports COUNT OUTPUT
#include "bench_reports.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int count = argc == 3 ? QByteArray(argv[1]).toInt() : 0;
  if (count <= 0) {
    std::fprintf(stderr, "usage: make_bench_reports COUNT OUTPUT\n");
    return 2;
  }
  const QByteArray reports = bench::report_file(count);
  if (reports.isEmpty()) {
    std::fprintf(stderr, "make_bench_reports: the sample reports or the station list cannot be read\n");
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(reports) != reports.size()) {
    std::fprintf(stderr, "make_bench_reports: %s cannot be written\n", argv[2]);
    return 1;
  }
  return 0;
}

#pragma once
// What the benchmarks share: a METAR report file of any size made from the
// shipped sample's reports under distinct stations (every shipped station
// first, then made-up identifiers), and a quiet message box.
#include "platform/message_box.h"
#include "shared/random.h"
#include "shared/text_file.h"
#include "weather/metar_line.h"
#include "weather/stations_file.h"

#include <QFile>
#include <cstdio>

namespace bench {

class QuietBox final : public sv::MessageBox {
 public:
  int show(const QString& text, const QString&, sv::Buttons, sv::BoxStyle) override {
    std::fprintf(stderr, "box: %s\n", qPrintable(text));
    return sv::kOk;
  }
};

inline QByteArray report_file(int count) {
  QFile sample(QStringLiteral(":/data/home/metar.txt"));
  QFile stations(QString::fromLatin1(sv::kStationsResource));
  if (!sample.open(QIODevice::ReadOnly) || !stations.open(QIODevice::ReadOnly)) return {};
  sv::SystemRandom random;
  QStringList reports;
  for (const QString& line : sv::text::split_lines(sv::text::decode_1252(sample.readAll())))
    if (sv::parse_metar_line(line, random)) reports.append(line.mid(4));
  QStringList ids;
  for (const sv::StationRow& s : sv::parse_stations_file(stations.readAll()).rows) ids.append(s.ID);
  for (int i = 0; ids.size() < count; ++i) ids.append(QStringLiteral("Q%1").arg(i, 3, 36, QLatin1Char('0')).toUpper());
  QByteArray out;
  for (int i = 0; i < count; ++i) out += (ids[i] + reports[i % reports.size()]).toLatin1() + "\r\n";
  return out;
}

}  // namespace bench

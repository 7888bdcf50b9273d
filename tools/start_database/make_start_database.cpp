// Makes the database a new program folder starts with: the navigation table
// and the weather tables filled from the shipped files by the same steps a
// first start without it takes. Usage: make_start_database OUTPUT
#include "planning/shipped_navdb.h"
#include "platform/database.h"
#include "shared/program_folder.h"
#include "weather/weather_schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_start_database OUTPUT\n");
    return 2;
  }
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  QTemporaryDir work(QFileInfo(output).absolutePath() + QStringLiteral("/start-XXXXXX"));
  if (!work.isValid()) {
    std::fprintf(stderr, "make_start_database: %s\n", qPrintable(work.errorString()));
    return 1;
  }
  const sv::ProgramFolder folder(work.path());
  QString error;
  // This program carries no built database, so both fills run here.
  bool made = sv::ensure_navigation_table(folder, &error);
  if (made) {
    sv::Database db(folder);
    made = sv::ensure_weather_schema(db, &error);
  }
  if (!made) {
    std::fprintf(stderr, "make_start_database: %s\n", qPrintable(error));
    return 1;
  }
  QFile::remove(output);
  if (!QFile::rename(folder.path(QLatin1String(sv::kDatabaseFile)), output)) {
    std::fprintf(stderr, "make_start_database: %s cannot be written\n", qPrintable(output));
    return 1;
  }
  return 0;
}

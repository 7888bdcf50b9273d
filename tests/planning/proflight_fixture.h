#pragma once
// An outside planner's folder of our own: the registry stand-in naming it, the
// module folder, the ATC folder and the planner's database with two missions.
#include "platform/database.h"
#include "platform/registry.h"
#include "planning/proflight/proflight_files.h"
#include "test_context.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

namespace sv::test {

struct PlannerFolder {
  QTemporaryDir fs;  // FS Dir

  // The registry names the folder and the three modules; "modules" makes the module folder.
  explicit PlannerFolder(const QStringList& mods = {}, bool modules = true) {
    Registry reg;
    reg.set_value(QLatin1String(kProFlightSection), QStringLiteral("FS Dir"), fs.path());
    for (int i = 0; i < mods.size(); ++i)
      reg.set_value(QLatin1String(kProFlightSection), QStringLiteral("Mod%1 File").arg(i + 1), mods[i]);
    QDir(fs.path()).mkpath(QStringLiteral("ProFlight98/ProATC"));
    if (modules) QDir(fs.path()).mkpath(QStringLiteral("ProFlight98/Modules"));
  }
  QString path(const QString& relative) const { return fs.path() + QStringLiteral("/ProFlight98/") + relative; }

  // Missions 5 (a jet) and 2 (whose aircraft's name holds an apostrophe).
  void put_database() const {
    Database db(path(QStringLiteral("PF98Data.mdb")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE [Mission Table] ([Flight ID] INTEGER, [Aircraft ID] TEXT)")));
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE [Aircraft Information] (AircraftName TEXT, [Climb Speed] REAL, "
                                   "[Cruise Speed] REAL, [Descent Speed] REAL)")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO [Mission Table] VALUES (5, 'Learjet 35'), (2, 'Pilot''s Cub')")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO [Aircraft Information] VALUES ('Learjet 35', 250, 450, 280), "
                                   "('Pilot''s Cub', 70, 95.5, 80)")));
    // The planner keeps its file in the plain journal mode, not ours.
    QVERIFY(db.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
  }
};

}  // namespace sv::test

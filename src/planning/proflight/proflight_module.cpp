/*
 * Builds the text of the compatibility module script. It is a fixed head, then an IF/ELSEIF chain
 * with one branch for each position 0 to 52 tested against iWaypoint, then an ELSE branch holding
 * the default values. default_module_lines fills every branch with defaults, and
 * weather_module_lines fills them from the link's alternate lists.
 */
#include "planning/proflight/proflight_module.h"

#include "shared/num.h"
#include "shared/proflight_link.h"

namespace sv {

namespace {

// Twelve lines; with the 53 branches of four lines each, the four-line ELSE branch, ENDIF and
// RETURN, the module comes to 12 + 212 + 4 + 2 = 230 lines.
const QStringList kHead = {
    QStringLiteral("'Skyvane 98 Compatibility Module"),
    QStringLiteral("' Written by Skyvane 98 for the ProFlight 98 ATC: the weather of each"),
    QStringLiteral("' position of the plan being compiled into an adventure."),
    QStringLiteral("'"),
    QStringLiteral("' Skyvane 98 writes this file again for every adventure it compiles."),
    QStringLiteral("'"),
    QStringLiteral("' It may be copied and passed on freely together with Skyvane 98."),
    QStringLiteral("' gVis: visibility in miles; RwyWinds: wind direction in degrees;"),
    QStringLiteral("' RwyClouds: cloud base above the station in feet."),
    QStringLiteral("'"),
    QString(),
    QStringLiteral("CompatMode = 1 'Skyvane 98 Compatibility Mode"),
};

void append_values(QStringList& lines, const ModuleValues& v, int indent) {
  const QString pad(indent, u' ');
  lines << pad + QStringLiteral("gVis=") + num::str(v.vis) << pad + QStringLiteral("RwyWinds=") + num::str(v.winds)
        << pad + QStringLiteral("RwyClouds=") + num::str(v.clouds);
}

}  // namespace

QStringList module_lines(const std::array<ModuleValues, kModulePositions>& positions, int indent) {
  QStringList lines = kHead;
  for (int n = 0; n < kModulePositions; ++n) {
    // Example: position 0 gives "IF iWaypoint=0 THEN", position 1 gives "ELSEIF iWaypoint=1 THEN",
    // and so on up to 52.
    lines << (n == 0 ? QStringLiteral("IF iWaypoint=0 THEN") : QStringLiteral("ELSEIF iWaypoint=%1 THEN").arg(n));
    append_values(lines, positions[n], indent);
  }
  lines << QStringLiteral("ELSE 'Default winds");
  append_values(lines, ModuleValues{}, indent);
  lines << QStringLiteral("ENDIF") << QStringLiteral("RETURN");
  return lines;
}

// The empty braces value-initialize the array, so every position holds the defaults 40, 10 and
// 5000.
QStringList default_module_lines() { return module_lines({}, 4); }

QStringList weather_module_lines(ProFlightLink& link) {
  std::array<ModuleValues, kModulePositions> positions;
  for (int n = 0; n < kModulePositions; ++n) {
    // Position 0 is skipped here, so its zeros go into the module unchanged.
    if (n > 0) {
      const ModuleValues fallback;
      // The default is written back into the link itself. Example: AltVis[3] of 0 becomes 40 and
      // stays 40 after the module is written.
      if (link.AltVis[n] == 0) link.AltVis[n] = fallback.vis;
      if (link.AltWindDir[n] == 0) link.AltWindDir[n] = static_cast<int16_t>(fallback.winds);
      if (link.AltCloudBase[n] == 0) link.AltCloudBase[n] = fallback.clouds;
    }
    positions[n] = {link.AltVis[n], link.AltWindDir[n], link.AltCloudBase[n]};
  }
  return module_lines(positions, 5);
}

}  // namespace sv

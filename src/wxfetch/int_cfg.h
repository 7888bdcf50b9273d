#pragma once
// The Get METAR configuration file "int.cfg" in the program folder: five
// lines ended by CR LF (default address, phone-book entry or "none", "yes" to
// dial or "no", the Select-All and Copy letters), Windows-1252, every value
// kept exactly as written. A line missing from a short file reads as its
// default.
#include <QString>
#include <optional>

namespace sv {

class ProgramFolder;
struct GetMetarValues;

inline constexpr auto kIntCfg = "int.cfg";

struct IntCfg {
  QString CfgURL = QStringLiteral("temp");
  QString DialEntry = QStringLiteral("none");
  QString DialMode = QStringLiteral("yes");
  QString SelectAllKey = QStringLiteral("A");
  QString CopyKey = QStringLiteral("C");

  // The five values as the Get METAR windows keep them in memory.
  static IntCfg from(const GetMetarValues& v);
  void store_in(GetMetarValues& v) const;
};

// Nothing, with the reason, when the file cannot be read.
std::optional<IntCfg> read_int_cfg(const ProgramFolder& folder, QString* error = nullptr);
// Replaces the file in one step; false with the reason when that fails.
bool write_int_cfg(const ProgramFolder& folder, const IntCfg& cfg, QString* error = nullptr);

}  // namespace sv

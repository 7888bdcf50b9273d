/*
 * Moves the five int.cfg values between the file and the Get METAR values in memory. Reading
 * decodes Windows-1252, splits the lines and fills the fields in order, and writing hands the five
 * back as lines.
 */
#include "wxfetch/int_cfg.h"

#include "shared/getmet_values.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

namespace sv {

IntCfg IntCfg::from(const GetMetarValues& v) { return {v.CfgURL, v.DialEntry, v.DialMode, v.SelectAllKey, v.CopyKey}; }

void IntCfg::store_in(GetMetarValues& v) const {
  v.CfgURL = CfgURL;
  v.DialEntry = DialEntry;
  v.DialMode = DialMode;
  v.SelectAllKey = SelectAllKey;
  v.CopyKey = CopyKey;
}

std::optional<IntCfg> read_int_cfg(const ProgramFolder& folder, QString* error) {
  const std::optional<QByteArray> bytes = text::read_file(folder.path(QLatin1String(kIntCfg)), error);
  if (!bytes) return std::nullopt;
  const QStringList lines = text::split_lines(text::decode_1252(*bytes));
  IntCfg cfg;
  QString* fields[] = {&cfg.CfgURL, &cfg.DialEntry, &cfg.DialMode, &cfg.SelectAllKey, &cfg.CopyKey};
  // Fields past the file's last line keep their defaults, and lines past the fifth are ignored; a
  // two-line file, for example, sets only CfgURL and DialEntry.
  for (qsizetype i = 0; i < lines.size() && i < 5; ++i) *fields[i] = lines[i];
  return cfg;
}

bool write_int_cfg(const ProgramFolder& folder, const IntCfg& cfg, QString* error) {
  return text::write_lines(folder.path(QLatin1String(kIntCfg)),
                           {cfg.CfgURL, cfg.DialEntry, cfg.DialMode, cfg.SelectAllKey, cfg.CopyKey}, error);
}

}  // namespace sv

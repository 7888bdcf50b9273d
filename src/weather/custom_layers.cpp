#include "weather/custom_layers.h"

#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace sv {

namespace {

std::optional<QStringList> lines_of(const ProgramFolder& folder, const char* name, LayerFile& status) {
  status = QFileInfo::exists(folder.path(name)) ? LayerFile::Broken : LayerFile::Missing;
  return text::read_lines(folder.path(name));
}

template <typename T>
bool take(const QStringList& lines, int index, T& out) {
  if (index >= lines.size()) return false;
  const auto number = num::parse(lines[index]);
  if (!number) return false;
  if constexpr (sizeof(T) == 2) {
    const auto whole = num::to_int16(*number);
    if (whole) out = *whole;
    return whole.has_value();
  } else {
    const auto whole = num::to_int32(*number);
    if (whole) out = *whole;
    return whole.has_value();
  }
}

}  // namespace

LayerFile read_custom_temps(const ProgramFolder& folder, CustomTemps& temps) {
  LayerFile status;
  const auto lines = lines_of(folder, kTempsFile, status);
  if (!lines) return status;
  CustomTemps t = temps;
  if (!(take(*lines, 0, t.CtDeg2) && take(*lines, 1, t.CtAlt2) && take(*lines, 2, t.CtDeg3) &&
        take(*lines, 3, t.CtAlt3) && take(*lines, 4, t.CtDeg4) && take(*lines, 5, t.CtAlt4)))
    return LayerFile::Broken;
  t.CtOn = 1;
  temps = t;
  return LayerFile::Read;
}

LayerFile read_custom_winds(const ProgramFolder& folder, CustomWinds& winds) {
  LayerFile status;
  const auto lines = lines_of(folder, kWindsFile, status);
  if (!lines) return status;
  CustomWinds w = winds;
  if (!(take(*lines, 0, w.CwMaxSpd1) && take(*lines, 1, w.CwSpd2) && take(*lines, 2, w.CwDir2) &&
        take(*lines, 3, w.CwSpd3) && take(*lines, 4, w.CwDir3) && take(*lines, 5, w.CwSpd4) &&
        take(*lines, 6, w.CwDir4)))
    return LayerFile::Broken;
  w.CwOn = 1;
  winds = w;
  return LayerFile::Read;
}

bool write_layer_file(const ProgramFolder& folder, const char* name, const QStringList& lines, QString* error) {
  return text::write_lines(folder.path(name), lines, error);
}

void delete_layer_file(const ProgramFolder& folder, const char* name) { QFile::remove(folder.path(name)); }

}  // namespace sv

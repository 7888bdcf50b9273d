/*
 * Reads the custom temperature and wind files through one template that maps each line to a member
 * in a fixed order. Writing and deleting pass straight through to the text-file helpers.
 */
#include "weather/custom_layers.h"

#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace sv {

namespace {

template <typename T>
bool take(const QStringList& lines, int index, T& out) {
  // A missing line, or a number outside the member's 16-bit or 32-bit range, fails and leaves out
  // unchanged.
  if (index >= lines.size()) return false;
  const auto number = num::parse(lines[index]);
  if (!number) return false;
  std::optional<T> whole;
  if constexpr (sizeof(T) == 2)
    whole = num::to_int16(*number);
  else
    whole = num::to_int32(*number);
  if (whole) out = *whole;
  return whole.has_value();
}

// Reads the file's lines into the members, one number a line in this order,
// and sets the in-use flag; the layers change only when every line reads.
template <typename Layers, typename... Members>
LayerFile read_layers(const ProgramFolder& folder, const char* name, Layers& layers, int16_t Layers::*in_use,
                      Members Layers::*... members) {
  const auto lines = text::read_lines(folder.path(name));
  // A file that exists but cannot be read as lines counts as Broken, not Missing.
  if (!lines) return QFileInfo::exists(folder.path(name)) ? LayerFile::Broken : LayerFile::Missing;
  Layers read = layers;
  int index = 0;
  // The fold evaluates left to right and stops at the first failure, so index++ walks the lines in
  // member order. Lines beyond the last member are ignored.
  if (!(take(*lines, index++, read.*members) && ...)) return LayerFile::Broken;
  read.*in_use = 1;
  layers = read;
  return LayerFile::Read;
}

}  // namespace

LayerFile read_custom_temps(const ProgramFolder& folder, CustomTemps& temps) {
  using T = CustomTemps;
  return read_layers(folder, kTempsFile, temps, &T::CtOn, &T::CtDeg2, &T::CtAlt2, &T::CtDeg3, &T::CtAlt3, &T::CtDeg4,
                     &T::CtAlt4);
}

LayerFile read_custom_winds(const ProgramFolder& folder, CustomWinds& winds) {
  using W = CustomWinds;
  return read_layers(folder, kWindsFile, winds, &W::CwOn, &W::CwMaxSpd1, &W::CwSpd2, &W::CwDir2, &W::CwSpd3,
                     &W::CwDir3, &W::CwSpd4, &W::CwDir4);
}

bool write_layer_file(const ProgramFolder& folder, const char* name, const QStringList& lines, QString* error) {
  return text::write_lines(folder.path(name), lines, error);
}

void delete_layer_file(const ProgramFolder& folder, const char* name) { QFile::remove(folder.path(name)); }

}  // namespace sv

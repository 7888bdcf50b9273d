/*
 * Picks cloud texture files for a layer from a table keyed by base band and coverage range. It
 * then copies each pick from the add-on's folder over the simulator's single cloud texture file,
 * in table order, so the last copy is the one drawn.
 */
#include "weather/cloud_texture.h"

#include "platform/folded_path.h"
#include "shared/text_file.h"

#include <QDir>
#include <array>
#include <limits>

namespace sv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One line of the choice table: the base band, the coverage from (inclusive)
// to (exclusive), and the file.
struct TextureRule {
  int band;
  double from, to;
  const char* file;
};

// Band 1 runs below 10000, except a base of exactly 0, which falls in no band, and band 4 takes
// everything from 18000 up. With whole numbers, 12000 is band 2 and 14000 is band 3.
bool in_band(int band, double base) {
  switch (band) {
    case 1: return base != 0 && base < 10000;
    case 2: return base > 9999 && base < 14000;
    case 3: return base > 13999 && base < 18000;
    default: return base > 17999;
  }
}

// A coverage "of exactly c" is the range [c, c] and matches only c itself.
const std::array kRules{
    TextureRule{1, 1, 2, "LIGHT.CL1"},  TextureRule{1, 2, 3, "LIGHT.CL2"},  TextureRule{1, 3, 4, "MED.CL1"},
    TextureRule{1, 4, 5, "MED.CL2"},    TextureRule{1, 5, 6, "DENSE.CL1"},  TextureRule{1, 6, 7, "DENSE.CL2"},
    TextureRule{1, 7, 8, "DENSE.CL2"},  TextureRule{1, 8, kInf, "OVCB.CLD"}, TextureRule{2, 1, 3, "LIGHT.CL2"},
    TextureRule{2, 3, 5, "FRONTB.CLD"}, TextureRule{2, 5, 5, "FRONT.CLD"},  TextureRule{2, 6, 8, "FRONTW.CLD"},
    TextureRule{2, 8, kInf, "OVCB.CLD"}, TextureRule{3, 1, 3, "CIR.CLD"},   TextureRule{3, 3, 5, "MED.CLD"},
    TextureRule{3, 5, 5, "MED.CLD"},    TextureRule{3, 6, 8, "FRONTW.CLD"}, TextureRule{3, 8, kInf, "OVCW.CLD"},
    TextureRule{4, 1, 3, "CIR.CLD"},    TextureRule{4, 3, 6, "CIRD.CLD"},   TextureRule{4, 6, 8, "CCIR.CLD"},
    TextureRule{4, 8, kInf, "OVCB.CLD"},
};

// Example in band 2: coverage 5 matches only the exact rule and gives FRONT.CLD, since 5 is not
// below the top of [3, 5). Coverage 6.5 gives FRONTW.CLD.
bool covers(const TextureRule& r, double c) { return r.from == r.to ? c == r.from : c >= r.from && c < r.to; }

QString copy_texture(const QString& sim_folder, const QString& file) {
  const QString source = path_ignoring_case(sim_folder, {QStringLiteral("fscloud"), file});
  const QString texture_dir = entry_ignoring_case(sim_folder, QStringLiteral("texture"));
  QString error;
  const std::optional<QByteArray> bytes = text::read_file(source, &error, text::kLargeLimit);
  if (!bytes) return error;
  if (!QDir(texture_dir).exists()) return QStringLiteral("%1: the folder does not exist").arg(texture_dir);
  if (!text::write_bytes(entry_ignoring_case(texture_dir, QStringLiteral("clouds.r8")), *bytes, &error)) return error;
  return {};
}

}  // namespace

QStringList cloud_texture_files(double base, double coverage) {
  QStringList files;
  for (const TextureRule& r : kRules)
    if (in_band(r.band, base) && covers(r, coverage)) files.append(QLatin1String(r.file));
  // Coverage 0 matches no rule, since every rule starts at 1 or more, so it gets its own file.
  // That file is JSTR.CLD from a base of 15000 up and LIGHT.CL2 below that, even with a base of 0.
  if (coverage == 0) files.append(QLatin1String(base >= 15000 ? "JSTR.CLD" : "LIGHT.CL2"));
  return files;
}

QString set_cloud_texture(const QString& sim_folder, double base, double coverage) {
  for (const QString& file : cloud_texture_files(base, coverage)) {
    const QString error = copy_texture(sim_folder, file);
    if (!error.isEmpty()) return error;
  }
  return {};
}

}  // namespace sv

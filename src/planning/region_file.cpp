#include "planning/region_file.h"

#include "platform/message_box.h"
#include "shared/context.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"

#include <variant>

namespace sv {

namespace {

// The members in file order: the four bounds are 32-bit, the flags 16-bit.
using Member = std::variant<int32_t LoadRegion::*, int16_t LoadRegion::*>;
const Member kMembers[16] = {
    &LoadRegion::WestLon,  &LoadRegion::WestMore,  &LoadRegion::WestIsWest,   &LoadRegion::EastLon,
    &LoadRegion::EastMore, &LoadRegion::EastIsWest, &LoadRegion::NorthLat,    &LoadRegion::NorthMore,
    &LoadRegion::NorthIsNorth, &LoadRegion::SouthLat, &LoadRegion::SouthMore, &LoadRegion::SouthIsNorth,
    &LoadRegion::InclVor,  &LoadRegion::InclNdb,   &LoadRegion::InclWpt,      &LoadRegion::InclApt};

// Stores a line's value into the member; false when it is not a whole number in the member's range.
bool store(LoadRegion& region, const Member& member, double value) {
  if (const auto wide = std::get_if<int32_t LoadRegion::*>(&member)) {
    const auto v = num::to_int32(value);
    if (v) region.*(*wide) = *v;
    return v.has_value();
  }
  const auto v = num::to_int16(value);
  if (v) region.*std::get<int16_t LoadRegion::*>(member) = *v;
  return v.has_value();
}

}  // namespace

bool read_region_lines(const QStringList& lines, LoadRegion& region) {
  if (lines.size() < 16) return false;
  for (int i = 0; i < 16; ++i) {
    const auto value = num::parse(lines[i]);
    if (!value || !store(region, kMembers[i], *value)) return false;
  }
  return true;
}

QStringList region_lines(const LoadRegion& region) {
  QStringList lines;
  for (const Member& m : kMembers)
    lines.append(num::print_form(std::visit([&region](auto member) { return double(region.*member); }, m)));
  return lines;
}

void Load_Region_File(Context& ctx) {
  const QString& name = ctx.state.parms.CustomDB;
  // A bare file name only: the pattern is looked for in the program folder.
  const bool bare = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
  const auto lines = bare ? text::read_lines(ctx.folder.path(name)) : std::nullopt;
  if (!lines || !read_region_lines(*lines, ctx.state.region))
    ctx.box.show(QLatin1String(kRegionFileError), QLatin1String(kAppTitle), Buttons::Ok);
}

}  // namespace sv

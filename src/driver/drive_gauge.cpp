// svdrive feed-show and gauge-dump: the gauge feed's shared area as it stands,
// and the panel gauge run headless on it.
#include "driver/driver.h"
#include "driver/command_steps.h"
#include "driver/driver_commands.h"
#include "mainwin/program.h"
#include "gauge/feed/feed_area.h"
#include "gauge/host/headless_panel.h"
#include "shared/text_file.h"

#include <sys/stat.h>

namespace sv {

namespace {

// Each slot index with a named case gets its name; every other index prints as "reserved".
const char* slot_name(int slot) {
  switch (slot) {
    case SV_FeedValid: return "FeedValid";
    case SV_NextWpRequest: return "NextWpRequest";
    case SV_WxRequest: return "WxRequest";
    case SV_CourseDev: return "CourseDev";
    case SV_AltDev: return "AltDev";
    case SV_ColourSet: return "ColourSet";
    case SV_GaugeAlive: return "GaugeAlive";
    default: return "reserved";
  }
}

}  // namespace

// Opens the existing feed area by name and prints its permission bits, its size, each slot's value
// and each text line with its colour; with no such area it prints one line and returns 1.
int drive_feed_show(Driven& d, const DriverArgs&) {
  QTextStream& out = d.out;
  const std::string name = feed::area_name();
  feed::Area area = feed::open_existing(name, false);
  if (!area) {
    out << "svdrive feed-show: there is no feed area " << name.c_str() << " of 1336 bytes or more\n";
    return 1;
  }
  struct stat st {};
  fstat(area.fd, &st);
  // Masking with 0777 keeps only the permission bits, so a st_mode of 0100640 prints as "0640".
  out << "area " << name.c_str() << " mode " << QString::number(st.st_mode & 0777, 8).rightJustified(4, u'0')
      << " size " << st.st_size << '\n';
  for (int slot = 0; slot < SV_FEED_SLOTS; ++slot)
    out << "slot " << slot << ' ' << slot_name(slot) << ' ' << sv_feed_slot(area.block, slot) << '\n';
  for (int line = 1; line <= SV_FEED_LINES; ++line) {
    const TextRecord& record = area.block->lines[line - 1];
    QByteArray text;
    // Copies up to the first NUL byte and never past SV_FEED_TEXT_BYTES, so a record that fills
    // every byte with no terminator still stops at the limit.
    for (int i = 0; i < SV_FEED_TEXT_BYTES && sv_feed_byte(&record.text[i]) != '\0'; ++i)
      text.append(sv_feed_byte(&record.text[i]));
    const uint32_t c = sv_feed_colour(&record);
    // The colour is padded to eight hex digits, so 0xff prints as 0x000000ff.
    out << "line " << line << " colour 0x" << QString::number(c, 16).rightJustified(8, u'0') << " \""
        << text::decode_1252(text) << "\"\n";
  }
  feed::close_area(area);
  return 0;
}

int drive_gauge_dump(Driven& d, const DriverArgs& args) {
  QStringList raw = args.raw;
  // indexOf gives -1 when --gauge is absent, which makes gauge 0; the bounds test also skips a
  // trailing --gauge with no value, and both cases are left to parse_headless.
  const qsizetype gauge = raw.indexOf(QStringLiteral("--gauge")) + 1;
  if (gauge > 0 && gauge < raw.size()) raw[gauge] = resolve_file(d.program.ctx(), raw[gauge]);
  QString error;
  const auto run = parse_headless(raw, false, &error);
  if (!run) {
    d.out << "svdrive gauge-dump: " << error << '\n';
    return 2;
  }
  return run_headless(*run, d.out, false);
}

}  // namespace sv

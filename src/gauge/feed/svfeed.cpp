#include "gauge/feed/svfeed.h"

#include "gauge/feed/feed_area.h"

#include <string>

namespace {

// The area of the last start, kept until the feed stops or the process
// ends; a start under another name (the tests rename the area) moves to that one.
struct Feed {
  std::string name;
  sv::feed::Area area;
  ~Feed() { sv::feed::close_for_sender(name, area); }
};
Feed& feed() {
  static Feed f;
  return f;
}

bool valid_slot(int32_t slot) { return slot >= 0 && slot < SV_FEED_SLOTS; }

}  // namespace

extern "C" {

int16_t SVstart(void) {
  Feed& f = feed();
  const std::string name = sv::feed::area_name();
  // The area of an earlier start is kept while it still has this name.
  if (f.area && (f.name != name || !sv::feed::named(f.area))) sv::feed::close_for_sender(f.name, f.area);
  if (!f.area) {
    f.area = sv::feed::open_for_sender(name);
    f.name = name;
  }
  if (!f.area) return 0;
  // An area outlives its processes: what an earlier run left (pending clicks,
  // texts, the blue set) goes before the feed is declared valid.
  auto* words = reinterpret_cast<int32_t*>(f.area.block);
  for (size_t i = 0; i < SV_FEED_AREA_BYTES / sizeof(int32_t); ++i) sv_feed_store(&words[i], 0);
  sv_feed_set_slot(f.area.block, SV_FeedValid, 1);
  return 1;
}

void SVstop(void) {
  Feed& f = feed();
  sv::feed::close_for_sender(f.name, f.area);
}

int16_t SVputint(int32_t slot, int32_t value) {
  GaugeFeedBlock* block = feed().area.block;
  if (!block || !valid_slot(slot)) return 0;
  sv_feed_set_slot(block, slot, value);
  return 1;
}

int16_t SVGetint(int32_t slot) {
  const GaugeFeedBlock* block = feed().area.block;
  if (!block || !valid_slot(slot)) return 0;
  return sv_feed_slot16(block, slot);
}

int16_t SVputstring(int32_t line, int32_t colour, int32_t length, const char* text) {
  GaugeFeedBlock* block = feed().area.block;
  if (!block || line < 1 || line > SV_FEED_LINES) return 0;
  TextRecord& record = block->lines[line - 1];
  sv_feed_set_colour(&record, static_cast<uint32_t>(colour));
  int32_t n = 0;
  if (text != nullptr)
    while (n < length && n < SV_FEED_TEXT_MAX && text[n] != '\0') ++n;
  for (int32_t i = 0; i < SV_FEED_TEXT_BYTES; ++i) sv_feed_put_byte(&record.text[i], i < n ? text[i] : '\0');
  return 1;
}

}  // extern "C"

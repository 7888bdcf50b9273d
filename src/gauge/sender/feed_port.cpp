/*
 * Passes each FeedPort call to the feed library's global function of the same name; the colour
 * goes on as a signed 32-bit value.
 */
#include "gauge/sender/feed_port.h"

#include "gauge/feed/svfeed.h"

namespace sv {

int16_t LibraryFeed::SVstart() { return ::SVstart(); }
void LibraryFeed::SVstop() { ::SVstop(); }
void LibraryFeed::SVputint(int32_t slot, int32_t value) { ::SVputint(slot, value); }
int16_t LibraryFeed::SVGetint(int32_t slot) { return ::SVGetint(slot); }
void LibraryFeed::SVputstring(int32_t line, uint32_t colour, int32_t length, const char* text) {
  ::SVputstring(line, static_cast<int32_t>(colour), length, text);
}

}  // namespace sv

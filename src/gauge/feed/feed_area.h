#pragma once
// Opening the feed's shared memory area by name, for the library that makes it,
// the gauge that reads it and the driver that shows it. No Qt: the gauge
// links this too. The area is owner-only: an area of another user is refused.
#include "gauge/feed_block.h"

#include <string>

namespace sv::feed {

// The area's name: $SKYVANE_FEED when set (with a leading '/' added when it
// lacks one), else "/sv".
std::string area_name();

struct Area {
  int fd = -1;                      // the open descriptor, -1 when none
  GaugeFeedBlock* block = nullptr;  // the mapped view of the first 1336 bytes
  explicit operator bool() const { return block != nullptr; }
};

// Opens an area that exists, belongs to this user and holds at least 1336
// bytes, and maps it; otherwise nothing, with no descriptor left open. A pipe
// or device in the area's place is refused without waiting on it.
Area open_existing(const std::string& name, bool writable);

// Opens the area, making it (mode 0600) when missing and growing it when it
// is short of 1336 bytes, and maps it; nothing when any step fails.
Area open_or_create(const std::string& name);

// Unmaps the view and closes the descriptor.
void close_area(Area& area);

}  // namespace sv::feed

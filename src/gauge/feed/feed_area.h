#pragma once
// Opening the feed's shared memory area by name, for the library that makes it,
// the gauge that reads it and the driver that shows it. No Qt: the gauge
// links this too. The area is owner-only: an area of another user is refused.
//
// The area lives as long as its feed: each sender holds a shared lock on it
// (a lock of its open descriptor, which the system drops however the sender
// ends) and the last sender to stop removes its name. An area no sender holds
// was left by a sender that was killed: the next sender replaces it, and the
// gauge takes it for no area.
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

// A sender's opening: the area of a running sender is shared; one that no
// sender holds is removed and made anew, as is a missing one (mode 0600,
// 1336 bytes). The sender's lock is taken; nothing when any step fails.
Area open_for_sender(const std::string& name);

// A sender stops: the last one removes the area's name (unless the name has
// come to mean another area meanwhile); then the view and descriptor go.
void close_for_sender(const std::string& name, Area& area);

// The area still has its name.
bool named(const Area& area);
// The area still has its name and a sender other than this descriptor holds
// it: a feed that has not ended.
bool fed(const Area& area);

// Unmaps the view and closes the descriptor.
void close_area(Area& area);

}  // namespace sv::feed

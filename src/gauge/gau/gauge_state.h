#pragma once
// What the gauge library keeps between the host's calls: the shared area once
// opened (until its feed ends), the gauge header and the element chain with
// its mouse list.
#include "gauge/feed_block.h"
#include "gauge/gauge_host_abi.h"

namespace sv::gauge {

struct FeedView {
  int handle = -1;                 // the area's descriptor, -1 while none is open
  GaugeFeedBlock* view = nullptr;  // null until the area has been mapped
};
FeedView& feed_view();

extern SvGaugeHeader header;

// Element 1 (the face), the root of the chain.
SvElement* root_element();
// Elements 6 to 11: the two scales and the four pointers.
inline constexpr int kScalesAndPointers = 6;
SvElement* scales_and_pointers(int i);

SvMouseRect* mouse_list();

}  // namespace sv::gauge

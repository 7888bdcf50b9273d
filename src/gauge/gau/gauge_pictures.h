#pragma once
// The gauge's pictures, drawn by svgauge_art and compiled into the library.
#include "gauge/gauge_host_abi.h"

namespace sv::gauge {

inline constexpr int kPictureCount = 11;
extern const SvPicture kPictures[kPictureCount];

}  // namespace sv::gauge

#pragma once
// The custom load region: four whole-degree bounds, each with its sense
// (1 "More" excludes greater degrees, 0 "Less" smaller ones) and hemisphere,
// and the four type includes. Flags are 1 and 0. Kept in a pattern file of 16
// lines in this member order.
#include <cstdint>

namespace sv {

struct LoadRegion {
  int32_t WestLon = 0;
  int16_t WestMore = 0;
  int16_t WestIsWest = 0;
  int32_t EastLon = 0;
  int16_t EastMore = 0;
  int16_t EastIsWest = 0;
  int32_t NorthLat = 0;
  int16_t NorthMore = 0;
  int16_t NorthIsNorth = 0;
  int32_t SouthLat = 0;
  int16_t SouthMore = 0;
  int16_t SouthIsNorth = 0;
  int16_t InclVor = 0;
  int16_t InclNdb = 0;
  int16_t InclWpt = 0;
  int16_t InclApt = 0;
};

}  // namespace sv

#pragma once
// Weather import mode and result flags, and the custom wind and temperature
// layers (0 means not set; layer n of the custom window is layer n-1 of the
// weather state, layer 1 being the surface wind).
#include <QString>
#include <cstdint>

namespace sv {

struct WxImportFlags {
  int16_t AutoWx = 0;       // -1: import without questions (command line, download)
  QString WxFile;           // the report file of an automatic import
  int16_t UseLastWx = 0;
  int16_t NoWeather = 0;    // 1: the last import found no weather
  int16_t MsgAnswer = 0;    // answer of the last confirmation box: 6 Yes, 7 No, 1 OK, 2 Cancel
  double VisOverride = 0.0;
  int16_t TstormOn = 0;
  int16_t FsCloudsOn = 0;   // -1: the FSClouds connection is in use
  int16_t LastPrecip = 0;   // precipitation code (0 to 9) of the last line the last METAR import read
};

struct CustomWinds {
  int16_t CwMaxSpd1 = 0;
  int16_t CwSpd2 = 0, CwDir2 = 0;
  int16_t CwSpd3 = 0, CwDir3 = 0;
  int16_t CwSpd4 = 0, CwDir4 = 0;
  int16_t CwOn = 0;
};

struct CustomTemps {
  int16_t CtDeg2 = 0;
  int32_t CtAlt2 = 0;
  int16_t CtDeg3 = 0;
  int32_t CtAlt3 = 0;
  int16_t CtDeg4 = 0;
  int32_t CtAlt4 = 0;
  int16_t CtOn = 0;
};

}  // namespace sv

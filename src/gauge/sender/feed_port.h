#pragma once
// The sender's way into the gauge feed: the calls of the feed library,
// behind an interface so tests can record them. Colours are 0x00BBGGRR.
#include <cstdint>

namespace sv {

class FeedPort {
 public:
  virtual ~FeedPort() = default;
  virtual int16_t SVstart() = 0;
  virtual void SVstop() = 0;
  virtual void SVputint(int32_t slot, int32_t value) = 0;
  virtual int16_t SVGetint(int32_t slot) = 0;
  virtual void SVputstring(int32_t line, uint32_t colour, int32_t length, const char* text) = 0;
};

// The feed library libsvfeed.so.
class LibraryFeed final : public FeedPort {
 public:
  int16_t SVstart() override;
  void SVstop() override;
  void SVputint(int32_t slot, int32_t value) override;
  int16_t SVGetint(int32_t slot) override;
  void SVputstring(int32_t line, uint32_t colour, int32_t length, const char* text) override;
};

}  // namespace sv

#include "shared/random.h"

namespace sv {

float SystemRandom::next() {
  // 24 random bits give every float step in [0, 1) with equal weight.
  return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

float SequenceRandom::next() {
  if (values_.isEmpty()) return 0.0f;
  return values_[drawn_++ % values_.size()];
}

}  // namespace sv

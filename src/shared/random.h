#pragma once
// The program-wide random generator: uniform single-precision values in [0, 1).
// Imports reseed it from the clock; tests put a fixed sequence in its place.
#include <QList>
#include <cstdint>
#include <memory>
#include <random>

namespace sv {

class Random {
 public:
  virtual ~Random() = default;
  virtual float next() = 0;          // a value in [0, 1)
  virtual void reseed(uint64_t) = 0;  // "seed from the clock": the caller passes the time
  // A generator that draws from here on what this one will draw.
  virtual std::unique_ptr<Random> copy() const = 0;
};

class SystemRandom final : public Random {
 public:
  explicit SystemRandom(uint64_t seed = 1) : engine_(seed) {}
  float next() override;
  void reseed(uint64_t seed) override { engine_.seed(seed); }
  std::unique_ptr<Random> copy() const override { return std::make_unique<SystemRandom>(*this); }

 private:
  std::mt19937_64 engine_;
};

// Replays the given values in a loop; reseeding changes nothing.
class SequenceRandom final : public Random {
 public:
  explicit SequenceRandom(QList<float> values) : values_(std::move(values)) {}
  float next() override;
  void reseed(uint64_t) override {}
  std::unique_ptr<Random> copy() const override { return std::make_unique<SequenceRandom>(*this); }
  int drawn() const { return drawn_; }

 private:
  QList<float> values_;
  int drawn_ = 0;
};

}  // namespace sv

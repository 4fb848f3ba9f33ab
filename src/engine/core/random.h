#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers for a seed with every standard library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  // From `low` up to, but not including, `high`; `low` when there is nothing in between.
  int Int(int low, int high) {
    const std::int64_t count = std::int64_t{high} - low;
    return count <= 0 ? low : static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
  }
  // From `low` up to, but not including, `high`.
  float Float(float low, float high) { return low + (high - low) * (Next() >> 40) / 16777216.f; }
  // Either bound may come up.
  float FloatIncluding(float low, float high) {
    return low + (high - low) * (Next() >> 40) / 16777215.f;
  }
  bool Chance(float probability) { return Float(0, 1) < probability; }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

// The game's own dice. `high` is excluded.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);
// Both bounds included, for draws such as "a real in [0, 1] is at most the chance".
float RandomFloatIncluding(float low, float high);

}  // namespace engine

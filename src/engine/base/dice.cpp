/*
 * Draws random numbers from two separate streams, both reseeded from one seed.
 */
#include "engine/base/dice.h"

namespace bw {

Dice& Dice::Game() {
  static Dice dice;
  return dice;
}

Dice& Dice::Looks() {
  static Dice dice;
  return dice;
}

void Dice::SeedAll(std::uint64_t seed) {
  Dice seeds(seed);
  Game() = Dice(seeds.Next());
  Looks() = Dice(seeds.Next());
}

int Dice::Range(int min, int limit) { return limit <= min ? min : Between(min, limit - 1); }

int Dice::Between(int min, int max) {
  if (max <= min) return min;
  // Counted in 64 bits, as the full int range has 2^32 values. For 1 to 6 the remainder is 0 to 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min) + 1;
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Dice::Value() {
  // A float holds every whole number up to 2^24 exactly, so no step gets rounded.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Between(0, kSteps)) / kSteps;
}

// SplitMix64.
std::uint64_t Dice::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace bw

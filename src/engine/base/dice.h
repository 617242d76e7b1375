#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace bw {

// A stream of random numbers that is the same on every machine for the same seed.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : _state(seed) {}

  // The stream that decides what happens in a game.
  static Dice& Game();
  // The stream for what is only seen or heard (particles, blinking, pitch), so that it never changes a game.
  static Dice& Looks();
  static void SeedAll(std::uint64_t seed);

  // From `min` up to, but without, `limit`; `min` when that range is empty.
  int Range(int min, int limit);
  // From `min` to `max`, both included.
  int Between(int min, int max);
  // From 0 to 1, both included.
  float Value();
  float Uniform(float min, float max) { return min + (max - min) * Value(); }
  bool Chance(float probability) { return Value() < probability; }

  // An index into `items`; 0 when there are none.
  template <typename Items>
  int Index(const Items& items) {
    return Range(0, static_cast<int>(std::size(items)));
  }
  // One of `items`, which must not be empty.
  template <typename Items>
  auto Pick(const Items& items) {
    return items[Index(items)];
  }
  // Removes one of `items`, which must not be empty, and returns it.
  template <typename Items>
  auto Take(Items& items) {
    const auto chosen = items.begin() + Index(items);
    auto item = std::move(*chosen);
    items.erase(chosen);
    return item;
  }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

}  // namespace bw

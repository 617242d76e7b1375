#pragma once

#include <optional>

namespace bw {

class Equipment;

// What the hero's two hands are best filled with. Worth is reckoned in fame.

// The best way to take up one more item.
struct Swap {
  float gain = 0;
  // The hand to empty first; nothing while one is free.
  std::optional<int> hand;
};

Swap BestSwap(const Equipment& item);
// What the hero would miss by parting with an item that is in hand.
float LossWithout(const Equipment& item);
// What a trait or an item does for the hero's fights.
float WorthInCombat(const Equipment& piece);

}  // namespace bw

#pragma once

#include "world/nodes/node.h"

namespace bw {

class Dice;

// What one sip from the cauldron does.
struct Brew {
  enum class Luck { Normal, CriticalHit, CriticalFail };
  enum class Boost { Strength, Damage, Trait };

  static Brew Draw(Dice& dice);

  // Null for a critical fail.
  LootPtr CreateBoon() const;
  int YearsLost() const;

  // 1 to 10.
  int payOut = 1;
  Boost boost = Boost::Strength;
  Luck luck = Luck::Normal;
};

// Trades years of the hero's life for a random boon, as often as the hero dares.
class WitchCauldron : public Node {
 public:
  using Node::Node;

  void SetSortingOrder(int order) override;
  void PlayerEnters() override;
  void DoAction() override { RunAction(Drink()); }

 protected:
  void OnCreate() override;

 private:
  static Routine Drink();

  Graphic* _bubbles = nullptr;
};

}  // namespace bw

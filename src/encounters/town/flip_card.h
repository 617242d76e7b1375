#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "loot/loot_types.h"

namespace bw {

// One card of the mating game.
class FlipCard : public Button {
 public:
  FlipCard();

  // Lays it face down, with a new secret.
  void Reset(LootPtr loot);
  const LootPtr& GetLoot() const { return _loot; }
  bool IsFlipped() const { return _isFlipped; }

  // Shows what kind of thing it holds, but not how much.
  Routine RevealType();
  // Ends when the player has had time to read the card.
  Routine Flip();
  // Lets what it shows fly to `target`.
  Routine MoveCalloutTo(const SceneObject& target);

 protected:
  void OnCreate() override;

 private:
  Routine Squeeze(float from, float to);
  void ShowCaption(std::string text, const TextStyle& style);

  LootPtr _loot;
  bool _isFlipped = false;
  Image* _paper = nullptr;
  Image* _rareGlow = nullptr;
  Widget* _content = nullptr;
  Image* _icon = nullptr;
  Text* _caption = nullptr;
};

}  // namespace bw

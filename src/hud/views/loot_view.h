#pragma once

#include "engine/ui/image.h"
#include "loot/loot_types.h"

namespace bw {

class Text;

// The name and the description, for a tooltip.
std::string LootTooltip(const Loot& loot);

// A slot that shows a piece of loot, with its amount and its tooltip. Subscribe to Clicked to make it a
// button.
class LootView : public Image {
 public:
  // `propertyName` is "Trait1", "Trait2", "Item1" or "Item2"; without one it shows only what it is given.
  explicit LootView(Frame frame, std::string propertyName = {});

  // Null empties the slot.
  void SetTargetValue(const LootPtr& loot);

 protected:
  void OnCreate() override;

 private:
  std::string _propertyName;
  Image* _iconImage = nullptr;
  Text* _text = nullptr;
};

}  // namespace bw

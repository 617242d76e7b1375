#pragma once

#include "engine/ui/widget.h"
#include "loot/loot_types.h"

namespace bw {

class Image;
class SelectorArrow;
class Text;

// One offer in a shop: a stand with the goods in its case and the price on its cloth. It is clicked as a
// whole.
class ShopLootView : public Widget {
 public:
  static constexpr Vec2 kSize{170, 270};

  explicit ShopLootView(Frame frame) : Widget(frame) {}

  const LootPtr& GetLoot() const { return _loot; }
  // Null leaves the stand empty.
  void SetOffer(LootPtr loot, const LootPtr& price);
  void SetHighlighted(bool highlighted);
  // What the arrow over the highlighted stand says.
  void SetActionTerm(std::string term);

 protected:
  void OnCreate() override;

 private:
  LootPtr _loot;
  Image* _highlight = nullptr;
  Image* _lootIcon = nullptr;
  Text* _lootText = nullptr;
  Image* _priceTag = nullptr;
  Image* _priceIcon = nullptr;
  Text* _priceText = nullptr;
  SelectorArrow* _selectorArrow = nullptr;
};

}  // namespace bw

#pragma once

#include "places/shops/shop.h"

namespace bw {

// Sells three items of one category for gold. The rare kind, the caravan, sells better ones of any category.
class RandomShop : public Shop {
 public:
  explicit RandomShop(const NodeTemplate& nodeTemplate);

  void RestockInventory();

  void Initialize() override;
  std::string GetTypeName() const override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  void SetLootCategory(LootCategory category);

  // One for each category.
  std::vector<const Sprite*> _shopSprites;
  bool _isRareShop;
  LootCategory _lootCategory = LootCategory::General;
};

}  // namespace bw

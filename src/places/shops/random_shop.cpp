/*
 * Stocks a shop with three random items of one loot category, each priced in money. Initialize
 * picks the category before it restocks, because the items are drawn from it. SetLootCategory
 * changes category and sprite together, also on loading, so the look matches the goods.
 */
#include "places/shops/random_shop.h"

#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/binary.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"

namespace bw {

RandomShop::RandomShop(const NodeTemplate& nodeTemplate)
    : Shop(nodeTemplate),
      _shopSprites(nodeTemplate.data.Get<std::vector<const Sprite*>>("ShopSprites")),
      _isRareShop(nodeTemplate.data.Get("IsRareShop", false)) {}

void RandomShop::RestockInventory() {
  const int lowest = _isRareShop ? 1 : 0;
  const int middle = _isRareShop ? Dice::Game().Between(lowest, lowest + 1) : lowest;
  std::vector<Offer> offers;
  // An ordinary shop gets rarities 0, 0 and 1, a rare one 1, then 1 or 2, then 2.
  for (const int rarity : {lowest, middle, lowest + 1}) {
    const LootPtr item = LootFactory::RandomItem(_lootCategory, rarity);
    offers.push_back({item, item ? LootFactory::Create(StatBonusType::Money, item->Price()) : nullptr});
  }
  SetOffers(std::move(offers));
}

void RandomShop::Initialize() {
  Shop::Initialize();
  // The index of a sprite doubles as the category's number, so only categories with a sprite can
  // be drawn.
  SetLootCategory(_isRareShop ? LootCategory::General
                              : kEnumValues<LootCategory>.at(Dice::Game().Index(_shopSprites)));
  RestockInventory();
}

std::string RandomShop::GetTypeName() const {
  return _isRareShop ? Shop::GetTypeName() : Localize(fmt::format("{} Shop", _lootCategory));
}

void RandomShop::SaveObjects(BinaryWriter& writer) const {
  Shop::SaveObjects(writer);
  writer.WriteEnum(_lootCategory);
}

void RandomShop::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Shop::LoadObjects(reader, saveFileVersion);
  const auto category = reader.ReadEnum<LootCategory>();
  BinaryReader::Require(ToInt(category) < std::ssize(_shopSprites), "a shop cannot be of its category");
  SetLootCategory(category);
}

void RandomShop::SetLootCategory(LootCategory category) {
  _lootCategory = category;
  Renderer().SetSprite(_shopSprites.at(ToInt(category)));
}

}  // namespace bw

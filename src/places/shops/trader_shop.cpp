/*
 * Builds the offers anew at each visit from the hero's two items, the other way round: the hero
 * gets gold and gives the item.
 */
#include "places/shops/trader_shop.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"

namespace bw {

int SellingPrice(int price, float shopDiscount) {
  const float half = static_cast<float>(price) / 2;
  // A price of 100 brings 50 without a discount and 60 at 0.2.
  return RoundToInt(half + half * shopDiscount);
}

void TraderShop::PlayerEnters() {
  const Player& hero = ThePlayer();
  std::vector<Offer> offers;
  for (const EquipmentPtr& item : {hero.Item1(), hero.Item2()}) {
    if (!item) continue;
    const int gold = SellingPrice(item->Price(), hero.Abilities().ShopDiscount);
    offers.push_back({.item = LootFactory::Create(StatBonusType::Money, gold), .price = item});
  }
  SetOffers(std::move(offers));
  Shop::PlayerEnters();
}

}  // namespace bw

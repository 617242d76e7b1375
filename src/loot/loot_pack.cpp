/*
 * Chooses the world sprite of a pack and copies packs.
 */
#include "loot/loot_pack.h"

#include "engine/storage/data.h"
#include "loot/stat_bonus.h"

namespace bw {
namespace {

constexpr int kSmallGraveGold = 200;
constexpr int kMediumGraveGold = 600;

}  // namespace

LootPackTemplate::LootPackTemplate(const Data& table)
    : LootTemplate(table),
      type(table.KeyAs<LootPackType>()),
      worldIcons(table.Get<std::vector<const Sprite*>>("WorldIcons")) {}

const Sprite* LootPack::WorldIcon() const {
  // The emptiness test must come before front() below. Only the first entry counts, and one that
  // is not a StatBonus gives index 0.
  const bool filledGrave = Type() == LootPackType::Gravestone && !_loot.empty();
  const auto* gold = filledGrave ? dynamic_cast<const StatBonus*>(_loot.front().get()) : nullptr;
  return NearestSprite(_template.worldIcons,
                       gold ? SizeIndex(gold->Value(), kSmallGraveGold, kMediumGraveGold) : 0);
}

// The list is new but its entries are shared, so a changed value shows in both packs.
LootPtr LootPack::Copy() const {
  auto copy = std::make_shared<LootPack>(_template);
  copy->_loot = _loot;
  return copy;
}

}  // namespace bw

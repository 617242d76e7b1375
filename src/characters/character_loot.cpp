/*
 * Keeps a character's equipment slots and trades loot for stats or gear. Received loot is split by
 * its dynamic type: a stat bonus changes a stat, while equipment goes to the trait or item slots.
 * Dropping and removing a piece both pass through SetEquipment, which updates the rig, rebuilds
 * the abilities and reports the slot. Paying runs the other way, with HasLoot as the test before
 * RemoveLoot takes anything. The mate functions work out a discounted price, a bonus and a title
 * from the difficulty.
 */
#include "characters/character.h"
#include "characters/controllers/character_controller.h"
#include "characters/rig/character_rig.h"
#include "core/audio/sound_effects_controller.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kMatingBonusPerLevel = 500;

auto FindType(const Character::Slots& slots, EquipmentType type) {
  return std::ranges::find_if(slots, [=](const EquipmentPtr& held) { return held && held->Type() == type; });
}

}  // namespace

void Character::SetEquipment(EquipmentSlot slot, EquipmentPtr equipment) {
  EquipmentPtr& held = _equipment[ToInt(slot)];
  // When the types match, the held piece stays and nothing below runs.
  if (Equipment::SameType(held, equipment)) return;
  held = std::move(equipment);
  ShowSlot(slot);
  RefreshAbilities();
  ReportSlot(slot);
}

void Character::ShowSlot(EquipmentSlot slot) {
  const EquipmentPtr& held = _equipment[ToInt(slot)];
  if (_rig) _rig->Wear(slot, held ? held->Type() : EquipmentType::None);
}

EquipmentPtr Character::GetEquipment(EquipmentType type) const {
  const auto found = FindType(_equipment, type);
  return found == _equipment.end() ? nullptr : *found;
}

// Takes a slot number from 0 to 3 and gives null both for a number outside that range and for an
// empty slot. The piece is copied out first because SetEquipment overwrites the slot.
EquipmentPtr Character::RemoveEquipment(int index) {
  if (index < 0 || index >= kEnumCount<EquipmentSlot>) return nullptr;
  EquipmentPtr removed = _equipment[index];
  SetEquipment(static_cast<EquipmentSlot>(index), nullptr);
  return removed;
}

void Character::DropItem(int index) {
  // Here the index counts items, not slots: 0 means Item1 and any other number means Item2.
  const EquipmentSlot slot = index == 0 ? EquipmentSlot::Item1 : EquipmentSlot::Item2;
  const EquipmentPtr item = _equipment[ToInt(slot)];
  if (!item || !_hostNode) return;
  _hostNode->AddLoot(item);
  if (IsPlayer()) SoundEffectsController::Play(SoundType::DropItem);
  SetEquipment(slot, nullptr);
}

void Character::RefreshAbilities() {
  // Starts afresh from the character's own node damage, so a piece that has left its slot no
  // longer counts.
  _abilities = {.NodeDamageValue = _ownNodeDamage};
  for (const EquipmentPtr& equipment : _equipment) {
    if (equipment) _abilities.Add(*equipment);
  }
  // A raft in the hand opens new ways.
  if (IsPlayer()) _controller->RefreshPossibleMoves(/*mustMove=*/false, /*includeBorderPaths=*/true);
}

void Character::ReceiveLoot(const LootPtr& loot) {
  if (const auto bonus = std::dynamic_pointer_cast<StatBonus>(loot)) {
    AdjustStat(bonus->Type(), bonus->Value());
    StatBonusReceived.Raise(bonus);
  } else if (const auto equipment = std::dynamic_pointer_cast<Equipment>(loot)) {
    equipment->IsTrait() ? ReceiveTrait(equipment) : ReceiveItem(equipment);
  }
}

void Character::ReceiveTrait(const EquipmentPtr& trait) {
  if (!Trait1()) {
    SetTrait1(trait);
  } else if (!Trait2()) {
    SetTrait2(trait);
  }
  WorldArea* area = HostWorldArea();
  // Asked after the trait is stored, so a Guide received just now counts too.
  if (area && IsPlayer() && HasEquipment(EquipmentType::Guide)) area->RevealTowns(/*bypass=*/false);
}

void Character::ReceiveItem(const EquipmentPtr& item) {
  if (!Item1()) {
    SetItem1(item);
  } else if (!Item2()) {
    SetItem2(item);
  } else if (_hostNode) {
    _hostNode->AddLoot(item);
  }
}

bool Character::HasLoot(const LootPtr& loot) const {
  // A price needs the stat to be at least its value, so 50 covers a price of 50. Equipment is
  // matched by type, not by piece. Null loot fails both casts and gives false.
  if (const auto price = std::dynamic_pointer_cast<StatBonus>(loot))
    return GetStat(price->Type()) >= price->Value();
  const auto equipment = std::dynamic_pointer_cast<Equipment>(loot);
  return equipment && HasEquipment(equipment->Type());
}

bool Character::RemoveLoot(const LootPtr& loot) {
  if (!HasLoot(loot)) return false;
  if (const auto price = std::dynamic_pointer_cast<StatBonus>(loot)) {
    // The value is widened before its sign flips, because negating the lowest int would overflow;
    // Saturate then brings it back into range.
    AdjustStat(price->Type(), Saturate(-std::int64_t{price->Value()}));
  } else {
    // Two of one type may belong to different quests or stations, so the very piece goes first.
    auto found = std::find(_equipment.cbegin(), _equipment.cend(), loot);
    if (found == _equipment.end()) found = FindType(_equipment, static_cast<const Equipment&>(*loot).Type());
    RemoveEquipment(static_cast<int>(found - _equipment.begin()));
  }
  return true;
}

// Gives -1 for null, or for an item when both item slots are full, and 0 for loot that is not
// equipment. Otherwise the number counts within the trait pair or the item pair: with Item1 held
// and Item2 free, an item gets 1.
int Character::GetAvailableLootIndex(const LootPtr& loot) const {
  if (!loot) return -1;
  const auto equipment = std::dynamic_pointer_cast<Equipment>(loot);
  if (!equipment) return 0;
  if (equipment->IsTrait()) return Trait1() && !Trait2() ? 1 : 0;
  if (!Item1()) return 0;
  return Item2() ? -1 : 1;
}

LootPtr Character::GetMateRequirement(const Character* potentialMate) const {
  const auto price = std::dynamic_pointer_cast<StatBonus>(_mateRequirement);
  if (!price || !potentialMate) return _mateRequirement;
  // Discounts add up over the slots, but a mate never pays to be courted.
  const float share = std::max(1 - potentialMate->Abilities().MateDiscountPercent, 0.F);
  // A discount of 0.25 on a price of 200 leaves 0.75 * 200 = 150. A total discount of 1.5 is held
  // at a share of 0, so the price becomes 0.
  return LootFactory::Create(price->Type(), RoundToInt(share * static_cast<float>(price->Value())));
}

// Levels 0 and 1 give nothing, and level 3 gives 500 * 2 = 1000.
int Character::MatingBonusAmount() const { return kMatingBonusPerLevel * std::max(_mateDifficulty - 1, 0); }

std::string Character::MateDifficultyLevelName() const {
  switch (_mateDifficulty) {
    case 0:
    case 1: return Localize("Commoner");
    case 2: return Localize("Nice Catch");
    case 3: return _gender == Gender::Male ? Localize("Hunk") : Localize("Beauty");
    case 4: return Localize("Stunning");
    case 5: return Localize("Royalty");
    case 6: return Localize("Legendary");
    default: return Localize("Mate");
  }
}

}  // namespace bw

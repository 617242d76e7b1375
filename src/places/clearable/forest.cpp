/*
 * Gives the place its area's sprites and refills it for each generation. A search clears it and
 * hands over whatever loot it holds.
 */
#include "places/clearable/forest.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"
#include "places/clearable/node_cleared_handler.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kLootRarity = 1;

// A stat bonus of type None counts as nothing, just like a null pointer.
bool IsNothing(const LootPtr& loot) {
  const auto bonus = std::dynamic_pointer_cast<StatBonus>(loot);
  return !loot || (bonus && bonus->Type() == StatBonusType::None);
}

}  // namespace

void Forest::Initialize() {
  // The sprites come first, because the handler's Initialize draws a variation from them and gives
  // up if there are none.
  UseAreaSprites();
  ClearableNode::Initialize();
}

void Forest::OnNewGenerationStarted() {
  SetCleared(false);
  SetLoot(LootFactory::RandomLoot(kLootRarity, /*allowMisses=*/false, /*haunted=*/false));
}

void Forest::SaveObjects(BinaryWriter& writer) const {
  ClearableNode::SaveObjects(writer);
  writer.WriteBool(_isHaunted);
}

void Forest::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  UseAreaSprites();
  ClearableNode::LoadObjects(reader, saveFileVersion);
  _isHaunted = reader.ReadBool();
}

void Forest::UseAreaSprites() {
  const WorldAreaSkin& skin = HostWorldArea()->Skin();
  ClearedHandler()->SetSprites(skin.forest, skin.forestCleared);
}

Routine Forest::Search() {
  // Comes before the loot check, so a wood with nothing in it counts as searched too.
  SetCleared(true);
  if (IsNothing(GetLoot())) co_return;
  ThePlayer().PlayVictory();
  co_await HandOverLoot();
}

}  // namespace bw

/*
 * Clears the rock for a hero who is strong enough or carries kRockBreaker.
 */
#include "places/clearable/rock.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/clearable/node_cleared_handler.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr EquipmentType kRockBreaker = EquipmentType::Sword7;

}  // namespace

void Rock::Initialize() {
  // Set before the base class runs, since the handler draws its variation from these sprites.
  UseAreaSprites();
  ClearableNode::Initialize();
}

void Rock::DoAction() {
  if (HeroIsStrongEnough() || ThePlayer().HasEquipment(kRockBreaker)) SetCleared(true);
  // Reported in both cases, as a hero with WalkOnRocks can get here without breaking the rock.
  ReportActionComplete();
}

void Rock::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  UseAreaSprites();
  ClearableNode::LoadObjects(reader, saveFileVersion);
}

void Rock::UseAreaSprites() {
  const WorldAreaSkin& skin = HostWorldArea()->Skin();
  ClearedHandler()->SetSprites(skin.rock, skin.rockCleared);
}

}  // namespace bw

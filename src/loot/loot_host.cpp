/*
 * Hands a loot lying on a node to the hero. PickUp starts from the host's action, checks the node
 * and the hero's room, then gives a plain loot through the HUD callout or sends a pack to Unpack.
 * Both routes end in RemoveLoot on the node.
 */
#include "loot/loot_host.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_pack.h"
#include "loot/stat_bonus.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

bool HeroHasRoomFor(const LootPtr& loot) { return ThePlayer().GetAvailableLootIndex(loot) >= 0; }

}  // namespace

void LootHost::SetLoot(LootPtr loot) {
  _loot = std::move(loot);
  // A null loot leaves the sprite as it was.
  if (_loot) _renderer->SetSprite(_loot->WorldIcon());
}

Node* LootHost::HostNode() const { return Object().Parent()->Get<Node>(); }

Routine LootHost::PickUp() {
  if (!HostNode() || !HeroHasRoomFor(_loot)) co_return;
  _renderer->SetEnabled(false);
  if (const auto pack = std::dynamic_pointer_cast<LootPack>(_loot)) {
    co_await Unpack(pack);
  } else {
    co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(_loot);
  }
  // Comes last, since the steps above still use this host's loot and node.
  HostNode()->RemoveLoot(*this);
}

// Gives the contents one by one, and leaves on the ground what the hero cannot carry.
Routine LootHost::Unpack(LootPackPtr pack) {
  for (const LootPtr& entry : pack->GetLoot()) {
    if (!entry) continue;
    if (!HeroHasRoomFor(entry)) {
      HostNode()->AddLoot(entry);
      continue;
    }
    const auto bonus = std::dynamic_pointer_cast<StatBonus>(entry);
    // Raised only once there is room for it, so an entry laid back on the node keeps its plain
    // value.
    if (bonus && pack->Type() == LootPackType::Gravestone)
      bonus->RaiseGain(ThePlayer().Abilities().GraveStoneBonus);
    co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(entry);
  }
}

}  // namespace bw

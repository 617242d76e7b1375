/*
 * Holds the loot and the strength requirement, while the cleared flag lives in the node's
 * NodeClearedHandler, to which the calls here are forwarded. Derived places set the loot, mark
 * themselves cleared and then await HandOverLoot.
 */
#include "places/clearable/clearable_node.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/clearable/node_cleared_handler.h"

namespace bw {

ClearableNode::ClearableNode(const NodeTemplate& nodeTemplate)
    : Node(nodeTemplate), _requiredStrength(nodeTemplate.data.Get("RequiredStrength", 0)) {}

bool ClearableNode::Cleared() const { return ClearedHandler()->Cleared(); }

void ClearableNode::SetCleared(bool cleared) { ClearedHandler()->SetCleared(cleared); }

void ClearableNode::Initialize() {
  Node::Initialize();
  ClearedHandler()->Initialize();
}

// With a requirement of 20, a hero of strength 20 may enter, one of 19 only with WalkOnRocks, and
// other characters only once the place is cleared.
bool ClearableNode::CharacterCanMoveTo(const Character* character) const {
  if (Cleared() || _requiredStrength == 0) return true;
  return character && character->IsPlayer() && (HeroIsStrongEnough() || character->Abilities().WalkOnRocks);
}

void ClearableNode::OnNewGenerationStarted() {
  if (_requiredStrength == 0) SetCleared(false);
}

void ClearableNode::SaveObjects(BinaryWriter& writer) const {
  Node::SaveObjects(writer);
  LootFactory::Save(_loot, writer);
}

// Must read in the order in which SaveObjects writes: the node, then its loot.
void ClearableNode::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Node::LoadObjects(reader, saveFileVersion);
  _loot = LootFactory::Load(reader, saveFileVersion);
}

bool ClearableNode::HeroIsStrongEnough() const { return ThePlayer().Strength() >= _requiredStrength; }

Routine ClearableNode::HandOverLoot() const {
  if (_loot) co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(_loot);
}

}  // namespace bw

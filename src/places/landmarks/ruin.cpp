/*
 * Tracks one quest item from the place that holds it until it is delivered. SetIdol keeps the
 * subscription to the item's HostNodeChanged event, and OnIdolOwnerChanged judges by the new host
 * whether the item was lifted, lies at home, has arrived or must come back. Loading calls the same
 * handler by hand, so a restored item gets the same treatment as a moved one. The cleared state
 * follows from this: set when the item is lifted, lifted again when it is displayed here.
 */
#include "places/landmarks/ruin.h"

#include <algorithm>

#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/references.h"
#include "engine/render/sprite_renderer.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "places/clearable/node_cleared_handler.h"
#include "quests/quest_factory.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr int kAbsent = -1;

// These two go by identity: the hero may carry the idol of another ruin, or of another generation.
int IndexOnNode(const Node& node, const LootPtr& item) {
  const auto& hosts = node.LootHosts();
  const auto found = std::ranges::find(hosts, item, &LootHost::GetLoot);
  return found == hosts.end() ? kAbsent : static_cast<int>(found - hosts.begin());
}

int IndexOnHero(const EquipmentPtr& item) {
  const Character::Slots& slots = ThePlayer().GetEquipment();
  const auto found = std::ranges::find(slots, item);
  // The test for null comes first, since a null item could otherwise match an empty slot.
  return !item || found == slots.end() ? kAbsent : static_cast<int>(found - slots.begin());
}

}  // namespace

Ruin::Ruin(const NodeTemplate& nodeTemplate)
    : Node(nodeTemplate),
      _deliveryItemType(nodeTemplate.data.Get<EquipmentType>("DeliveryItemType")),
      _deliveryTargetNodeType(nodeTemplate.data.Get<NodeType>("DeliveryTargetNodeType")),
      _idolHostPosition(nodeTemplate.data.Get<Vec2>("IdolHostPosition")),
      _idolHostScale(nodeTemplate.data.Get<float>("IdolHostScale")) {}

void Ruin::Initialize() {
  Node::Initialize();
  SetQuest(CreateQuest());
  ClearedHandler()->Initialize();
  PlaceNewIdol();
}

// An item that is still out in the world stays there, and keeps its quest.
void Ruin::OnNewGenerationStarted() {
  if (IndexOnNode(*this, _idol) == kAbsent) PlaceNewIdol();
}

void Ruin::SaveConnections(BinaryWriter& writer) const {
  Node::SaveConnections(writer);
  const int lootIndex = IndexOnNode(*this, _idol);
  const int slotIndex = IndexOnHero(_idol);
  // One that was sold, offered or stolen counts as absent.
  writer.WriteBool(lootIndex != kAbsent || slotIndex != kAbsent);
  // After the flag come an optional node and an index. This node means an index into its loot
  // hosts, no node an index into the hero's equipment: an idol in the hero's slot 3 is written as
  // true, none, 3.
  if (lootIndex != kAbsent) {
    WriteOptionalNode(writer, this);
    writer.WriteUInt8(lootIndex);
  } else if (slotIndex != kAbsent) {
    WriteOptionalNode(writer, nullptr);
    writer.WriteUInt8(slotIndex);
  }
}

void Ruin::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  if (!reader.ReadBool()) return;
  SetIdol(ReadIdol(reader));
  // Loading fires no event for this subscriber, so the call restores the cleared state and, for an
  // item lying here, its position and scale.
  OnIdolOwnerChanged();
}

QuestPtr Ruin::CreateQuest() const { return QuestFactory::CreateGetAncientTreasure(); }

EquipmentPtr Ruin::ReadIdol(BinaryReader& reader) const {
  const Node* node = ReadOptionalNode(reader);
  const std::size_t index = reader.ReadUInt8();
  const Character::Slots& slots = ThePlayer().GetEquipment();
  EquipmentPtr idol;
  if (node == this && index < LootHosts().size()) {
    // Loot that is not equipment becomes null in the cast and is refused below, as is an index out
    // of range.
    idol = std::dynamic_pointer_cast<Equipment>(LootHosts()[index]->GetLoot());
  } else if (!node && index < slots.size()) {
    idol = slots[index];
  }
  BinaryReader::Require(idol && idol->Type() == _deliveryItemType,
                        "a place's quest item is not where it says");
  // Two owners would snatch it from each other for ever.
  BinaryReader::Require(!idol->HostNodeChanged.HasSubscribers(), "two places claim one quest item");
  return idol;
}

void Ruin::SetIdol(EquipmentPtr idol) {
  if (_idol) _idol->HostNodeChanged.Unsubscribe(this);
  _idol = std::move(idol);
  if (_idol) _idol->HostNodeChanged.Subscribe(this, &Ruin::OnIdolOwnerChanged);
}

void Ruin::PlaceNewIdol() {
  // Subscribing comes before AddLoot, whose host change leads to DisplayIdol. It also drops the
  // previous idol, which this place then no longer follows or fetches home.
  SetIdol(LootFactory::Create(_deliveryItemType));
  _idol->SetQuest(GetQuest());
  AddLoot(_idol);
}

void Ruin::TakeIdolBack() {
  _idol->HostNode()->RemoveLoot(_idol);
  AddLoot(_idol);
}

void Ruin::DisplayIdol() {
  // The idol must already lie on this node: kAbsent would become a huge index, and at() would
  // throw.
  LootHost& host = *LootHosts().at(IndexOnNode(*this, _idol));
  host.Object().SetLocalPosition(_idolHostPosition);
  host.GetScaler().SetRestScale(_idolHostScale);
  host.Renderer().SetSortingOrder(SortingOrder() + 1);
  ClearedHandler()->SetCleared(false);
}

void Ruin::OnIdolOwnerChanged() {
  const Node* node = _idol->HostNode();
  if (!node) {
    ClearedHandler()->SetCleared(true);
    OnIdolTaken();
  } else if (node == this) {
    DisplayIdol();
  } else if (node->Type() == _deliveryTargetNodeType) {
    // Letting go of the item ends the subscription, so its later moves do not call it home. The
    // place stays cleared until a new idol is placed.
    SetIdol(nullptr);
  } else {
    TakeIdolBack();
  }
}

}  // namespace bw

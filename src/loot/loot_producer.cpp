/*
 * Lays loot on a node in a rhythm of years. AddTo turns a table into a kind of producer,
 * StartProduction listens for the year change, and OnYearChanged calls SpawnLoot once the wait is
 * over. Watch ties the producer to the host it laid, until Destroyed clears that link and raises
 * LootPickedUp. A save keeps the link as an index into the node's hosts, so these must be back in
 * the same order before LoadConnections runs.
 */
#include "loot/loot_producer.h"

#include "core/game_manager.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "ui_kit/scaler.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

// Stands for a watched host that the node does not list. LoadConnections drops it like any index
// past the end.
constexpr int kNotOnNode = 255;

int CurrentYear() { return GameManager::Instance().CurrentYear(); }

bool IsWorthYielding(const Loot* loot) {
  const auto* bonus = dynamic_cast<const StatBonus*>(loot);
  return bonus ? bonus->Value() != 0 : loot != nullptr;
}

}  // namespace

ProducerTemplate::ProducerTemplate(const Data& table) {
  table.Read("SpawnDelay", spawnDelay);
  table.Read("StatBonusType", statBonusType);
  table.Read("StatValue", statValue);
  table.Read("EquipmentType", equipmentType);
}

LootProducer& LootProducer::AddTo(SceneObject& object, const Data& table) {
  const ProducerTemplate yield(table);
  // Equipment wins if the table names both types.
  if (yield.equipmentType != EquipmentType::None) {
    return object.Add<EquipmentProducer>(yield.spawnDelay, yield.equipmentType);
  }
  if (yield.statBonusType != StatBonusType::None) {
    return object.Add<StatBonusProducer>(yield.spawnDelay, yield.statBonusType, yield.statValue);
  }
  // Whether this is null or a bonus of 0, IsWorthYielding turns it down until SetLoot brings
  // something else.
  return object.Add<LootProducer>(yield.spawnDelay, LootFactory::Create(StatBonusType::None, 0));
}

void LootProducer::SetSpawnDelay(int years) {
  _spawnDelay = years;
  _nextSpawnYear = CurrentYear() + years;
}

int LootProducer::YearsUntilSpawn() const { return _nextSpawnYear - CurrentYear(); }

void LootProducer::StartProduction() {
  // Without this a second start would begin while the first subscription still stands.
  StopProduction();
  _yearChange = GameManager::Instance().YearChanged.Subscribe(this, &LootProducer::OnYearChanged);
  _nextSpawnYear = CurrentYear() + _spawnDelay;
}

void LootProducer::StopProduction() { _yearChange.Cancel(); }

void LootProducer::SpawnLoot() {
  // Unsubscribing before the removal keeps a replaced yield from counting as picked up.
  if (LootHost* untaken = std::exchange(_lootHost, nullptr)) {
    untaken->Destroyed.Unsubscribe(this);
    GetNode().RemoveLoot(*untaken);
  }
  if (!IsWorthYielding(_loot.get())) return;
  // A copy, so that changing the laid bonus leaves the pattern in _loot alone.
  LootHost* host = GetNode().AddLoot(_loot->Copy());
  Watch(host);
  host->GetScaler().Pulse();
  LootProduced.Raise(host);
}

void LootProducer::SaveObjects(BinaryWriter& writer) const { writer.WriteInt16(_nextSpawnYear); }

void LootProducer::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  _nextSpawnYear = reader.ReadInt16();
}

void LootProducer::SaveConnections(BinaryWriter& writer) const {
  writer.WriteBool(_lootHost != nullptr);
  if (!_lootHost) return;
  const auto& hosts = GetNode().LootHosts();
  const auto found = std::ranges::find(hosts, _lootHost.Get());
  writer.WriteUInt8(found == hosts.end() ? kNotOnNode : found - hosts.begin());
}

void LootProducer::LoadConnections(BinaryReader& reader, int /*saveFileVersion*/) {
  if (!reader.ReadBool()) return;
  const auto& hosts = GetNode().LootHosts();
  if (const int index = reader.ReadUInt8(); index < std::ssize(hosts)) Watch(hosts[index]);
}

Node& LootProducer::GetNode() const { return *Object().Get<Node>(); }

// A year in which there is nothing to yield does not count: the next one tries again.
void LootProducer::OnYearChanged(int currentYear) {
  if (_spawnDelay <= 0 || currentYear < _nextSpawnYear) return;
  SpawnLoot();
  // Counts from the actual yield: with a delay of 8, due in 18 but first worth yielding in 20, the
  // next comes in 28.
  if (_lootHost) _nextSpawnYear = currentYear + _spawnDelay;
}

void LootProducer::Watch(LootHost* host) {
  _lootHost = host;
  host->Destroyed.Subscribe(this, &LootProducer::OnLootHostDestroyed);
}

void LootProducer::OnLootHostDestroyed() {
  _lootHost = nullptr;
  LootPickedUp.Raise();
}

EquipmentProducer::EquipmentProducer(int spawnDelay, EquipmentType type)
    : LootProducer(spawnDelay, LootFactory::Create(type)) {}

StatBonusProducer::StatBonusProducer(int spawnDelay, StatBonusType type, int value)
    : LootProducer(spawnDelay, LootFactory::Create(type, value)), _type(type), _statValue(value) {}

void StatBonusProducer::SetStatValue(int value) {
  // The exchange returns the old amount, so an unchanged one keeps its loot. A yield already on
  // the node keeps its old amount.
  if (std::exchange(_statValue, value) != value) SetLoot(LootFactory::Create(_type, value));
}

}  // namespace bw

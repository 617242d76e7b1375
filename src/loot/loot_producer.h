#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "loot/loot_types.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;
class LootHost;
class Node;

// The producer's table in a place's template. A description that is asked for without a placed node reads its
// numbers from here.
//
//   SpawnDelay = 8             years between two yields; left out, there are none
//   StatBonusType = "Money"    makes a StatBonusProducer...
//   StatValue = 400            ...of this amount
//   EquipmentType = "Raft1"    makes an EquipmentProducer
//
// With neither type it yields nothing until its place gives it a loot.
struct ProducerTemplate {
  explicit ProducerTemplate(const Data& table);

  int spawnDelay = 0;
  StatBonusType statBonusType = StatBonusType::None;
  int statValue = 0;
  EquipmentType equipmentType = EquipmentType::None;
};

// Lays a copy of its loot on the node of its object every few years, in place of the last one if that is
// still there.
class LootProducer : public Component {
 public:
  // Adds the kind of producer that `table` describes.
  static LootProducer& AddTo(SceneObject& object, const Data& table);

  LootProducer(int spawnDelay, LootPtr loot) : _spawnDelay(spawnDelay), _loot(std::move(loot)) {}

  // What each yield is a copy of. A stat bonus of 0 yields nothing.
  const LootPtr& GetLoot() const { return _loot; }
  void SetLoot(LootPtr loot) { _loot = std::move(loot); }

  // Setting it starts the wait anew; with 0 or less nothing is produced.
  int SpawnDelay() const { return _spawnDelay; }
  void SetSpawnDelay(int years);
  int YearsUntilSpawn() const;
  void SetYearsUntilSpawn(int years) { _nextSpawnYear += years - YearsUntilSpawn(); }

  // Production starts by itself when the producer is created.
  void StartProduction();
  void StopProduction();
  // One yield, now.
  void SpawnLoot();

  Event<LootHost*> LootProduced;
  Event<> LootPickedUp;

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);
  void SaveConnections(BinaryWriter& writer) const;
  void LoadConnections(BinaryReader& reader, int saveFileVersion);

 protected:
  void OnCreate() override { StartProduction(); }

 private:
  Node& GetNode() const;
  void OnYearChanged(int currentYear);
  void Watch(LootHost* host);
  void OnLootHostDestroyed();

  int _spawnDelay;
  int _nextSpawnYear = 0;
  LootPtr _loot;
  // The last yield, while it lies on the node.
  Ref<LootHost> _lootHost;
  Subscription _yearChange;
};

// Yields one type of item.
class EquipmentProducer : public LootProducer {
 public:
  EquipmentProducer(int spawnDelay, EquipmentType type);
};

// Yields an amount of one stat, which its place may change.
class StatBonusProducer : public LootProducer {
 public:
  StatBonusProducer(int spawnDelay, StatBonusType type, int value);

  int StatValue() const { return _statValue; }
  void SetStatValue(int value);

 private:
  StatBonusType _type;
  int _statValue;
};

}  // namespace bw

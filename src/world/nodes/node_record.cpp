// What every place writes into a save.

#include "characters/character.h"
#include "characters/character_record.h"
#include "characters/lifespan_tracker.h"
#include "core/saves/references.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/log.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "places/clearable/node_cleared_handler.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

// As many as a count of one byte can announce.
template <typename T>
auto Storable(const std::vector<T>& items) {
  // Of 300 items the first 255 are taken. Both save passes must cut the lists alike, or
  // connections would be written for something the save does not hold.
  return std::span(items).first(Saturate<std::uint8_t>(std::ssize(items)));
}

}  // namespace

// LoadObjects reads these parts back in the same order, and nothing marks where one begins. Which
// of them are present follows from the template alone, so giving a kind another component shifts
// everything after it in existing saves.
void Node::SaveObjects(BinaryWriter& writer) const {
  if (_life) _life->SaveObjects(writer);
  if (_clearedHandler) _clearedHandler->SaveObjects(writer);
  if (_producer) _producer->SaveObjects(writer);
  writer.WriteCount(_characters.size());
  for (const Character* character : Storable(_characters)) WriteCharacter(writer, *character);
  writer.WriteCount(_lootHosts.size());
  for (const LootHost* host : Storable(_lootHosts)) LootFactory::Save(host->GetLoot(), writer);
  if (_template.addRandomName) writer.WriteString(Object().Name());
}

void Node::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  if (_life) _life->LoadObjects(reader, saveFileVersion);
  if (_clearedHandler) _clearedHandler->LoadObjects(reader, saveFileVersion);
  if (_producer) _producer->LoadObjects(reader, saveFileVersion);
  for (int count = reader.ReadUInt8(); count > 0; --count) ReadCharacter(reader, saveFileVersion, *this);
  for (int count = reader.ReadUInt8(); count > 0; --count)
    AddLoot(LootFactory::Load(reader, saveFileVersion));
  // Saves before kNodeNames hold no name. From there up to kRandomNamesOnly every node has one,
  // which must be read even if the kind has no random names, or the next read would start in the
  // wrong place. Later saves hold it only for kinds with random names.
  if (saveFileVersion >= save_version::kNodeNames &&
      (saveFileVersion < save_version::kRandomNamesOnly || _template.addRandomName)) {
    Object().SetName(reader.ReadString());
  }
}

void Node::SaveConnections(BinaryWriter& writer) const {
  if (_producer) _producer->SaveConnections(writer);
  for (const Character* character : Storable(_characters)) character->SaveConnections(writer);
  for (const LootHost* host : Storable(_lootHosts)) host->GetLoot()->SaveConnections(writer);
  WriteOptionalQuest(writer, _quest);
}

// Each character and each piece of loot reads its own bytes in turn, so the lists must still be in
// the order in which LoadObjects filled them.
void Node::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log(fmt::format("Node.LoadConnections: {}", Type()));
  if (_producer) _producer->LoadConnections(reader, saveFileVersion);
  // Copies, because nothing says that a damaged file leaves the lists alone.
  for (Character* character : std::vector(_characters)) character->LoadConnections(reader, saveFileVersion);
  for (LootHost* host : std::vector(_lootHosts)) host->GetLoot()->LoadConnections(reader, saveFileVersion);
  _quest = ReadOptionalQuest(reader);
}

}  // namespace bw

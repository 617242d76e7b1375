// What an area writes into a save.

#include "characters/character.h"
#include "core/saves/references.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/log.h"
#include "world/border/world_area_border.h"
#include "world/fog/clouds.h"
#include "world/nodes/node_factory.h"
#include "world/world_area.h"
#include "world/world_layout.h"

namespace bw {
namespace {

constexpr int kMaxDifficulty = 4;

}  // namespace

// LoadObjects reads the fields back in exactly this order, so the two must change together. The
// cells follow the order of _cells, and their coordinates are not written.
void WorldArea::SaveObjects(BinaryWriter& writer) const {
  if (std::ranges::count(_map, nullptr) > 0)
    throw std::logic_error(ToString() + " has a cell without a node");
  writer.WriteVec2(Position());
  writer.WriteUInt8(_difficulty);
  writer.WriteUInt8(_maxFodder);
  for (const Coords cell : _cells) {
    const Node& node = *GetNodeAt(cell);
    // A node that was placed under the fog is not hidden, but its cell is closed all the same.
    writer.WriteBool(node.Object().ActiveSelf() && _clouds->IsOpen(cell));
    writer.WriteEnum(node.Type());
    node.SaveObjects(writer);
  }
  _border->SaveObjects(writer);
  writer.WriteBool(_isDiscovered);
}

void WorldArea::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log("WorldArea.LoadObjects(): " + Object().Name());
  const Vec2 position = reader.ReadVec2();
  BinaryReader::Require(IsAreaPosition(position), "an area lies off the map");
  // The position is taken over only after the check that it is one an area can have.
  Object().SetLocalPosition(position);
  _difficulty = reader.ReadUInt8();
  BinaryReader::Require(_difficulty >= 1 && _difficulty <= kMaxDifficulty, "an area has no such difficulty");
  _maxFodder = reader.ReadUInt8();

  for (const Coords cell : _cells) {
    const bool open = reader.ReadBool();
    // Logged before it is checked, so that a crash report shows the cell that could not be read.
    const int code = reader.ReadUInt8();
    // The code is compared with the size of the enumeration before the cast, so that no value
    // outside it is used as a NodeType.
    const bool named = code < kEnumCount<NodeType>;
    SaveLoadManager::Log(
        fmt::format("({}, {}): {}", cell.x, cell.y,
                    named ? std::string(EnumName(static_cast<NodeType>(code))) : std::to_string(code)));
    BinaryReader::Require(named, "a value lies outside its enumeration");
    const auto type = static_cast<NodeType>(code);
    BinaryReader::Require(NodeFactory::HasTemplate(type),
                          "a cell holds a kind of place that is never placed");
    // The node is not initialized, because its state comes from the save in the next step.
    Node& node = PlaceNode(type, cell, /*initialize=*/false);
    node.LoadObjects(reader, saveFileVersion);
    // One flag sets both the node and its cloud. A node that was active under a closed cloud thus
    // comes back inactive, until Open activates it.
    node.Object().SetActive(open);
    _clouds->SetOpen(cell, open);
  }
  _border->LoadObjects(reader, saveFileVersion);
  // Set directly and not through SetIsDiscovered, so loading does not raise Discovered.
  _isDiscovered = reader.ReadBool();
}

void WorldArea::SaveConnections(BinaryWriter& writer) const {
  for (const Node* node : _map) node->SaveConnections(writer);
  WriteOptionalCharacter(writer, _boss);
  // The loop runs to the number that WriteCount returns, so that the count and the entries agree.
  const int count = writer.WriteCount(_quests.size());
  for (int i = 0; i < count; ++i) WriteQuest(writer, _quests[i]);
}

// Needs LoadObjects to have run first, since it expects a node in every cell. The nodes come in
// the order of _map, as in SaveConnections.
void WorldArea::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log("WorldArea.LoadConnections(): " + Object().Name());
  for (Node* node : _map) node->LoadConnections(reader, saveFileVersion);
  if (Character* boss = ReadOptionalCharacter(reader)) {
    BinaryReader::Require(boss->IsBoss(), "an area's boss is no boss");
    _boss = boss;
  }
  for (int count = reader.ReadUInt8(); count > 0; --count) {
    // An entry that yields no quest is read like the others but not added, so the area may end up
    // with fewer quests than the count says.
    if (QuestPtr quest = ReadQuest(reader)) AddQuest(std::move(quest));
  }
}

}  // namespace bw

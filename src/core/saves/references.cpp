/*
 * Stores links between objects as positions and indices, since pointers mean nothing in a later
 * run. Reading looks them up in the current game's world and quest manager, so the targets must be
 * loaded first, and in the same order wherever an index is used. Each read function consumes
 * exactly what its write partner produced.
 */
#include "core/saves/references.h"

#include <limits>

#include "characters/character.h"
#include "core/game_manager.h"
#include "quests/quest_manager.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Its place among those on its node; nothing for one that is not saved there.
std::optional<std::ptrdiff_t> IndexOnNode(const Character* character) {
  if (!character || character->IsDestroyed() || character->Dead() || !character->HostNode())
    return std::nullopt;
  const std::vector<Character*>& company = character->HostNode()->Characters();
  // The last index that passes is 254, as a one-byte count covers at most 255 characters. Anyone
  // further back is treated as absent.
  const auto found = std::ranges::find(company, character);
  // A node keeps no more than a count of one byte can announce.
  if (found == company.end() || found - company.begin() >= std::numeric_limits<std::uint8_t>::max())
    return std::nullopt;
  return found - company.begin();
}

}  // namespace

void WriteNode(BinaryWriter& writer, const Node& node) { writer.WriteVec2(node.Position()); }

Node* ReadNode(BinaryReader& reader) { return GameManager::Instance().GetWorld().GetNode(reader.ReadVec2()); }

void WriteOptionalNode(BinaryWriter& writer, const Node* node) {
  // The flag is settled once and also decides whether a position follows, so the reader is never
  // out of step.
  const bool present = node && !node->IsDestroyed();
  writer.WriteBool(present);
  if (present) WriteNode(writer, *node);
}

Node* ReadOptionalNode(BinaryReader& reader) { return reader.ReadBool() ? ReadNode(reader) : nullptr; }

void WriteOptionalCharacter(BinaryWriter& writer, const Character* character) {
  // Having an index implies a living character with a host node, so the node can be dereferenced
  // below.
  const std::optional<std::ptrdiff_t> index = IndexOnNode(character);
  writer.WriteBool(index.has_value());
  if (!index) return;
  WriteNode(writer, *character->HostNode());
  writer.WriteUInt8(*index);
}

Character* ReadOptionalCharacter(BinaryReader& reader) {
  if (!reader.ReadBool()) return nullptr;
  const Node* node = ReadNode(reader);
  const int index = reader.ReadUInt8();
  // The index must be below the number of characters: on a node with three of them, 2 is accepted
  // and 3 refused.
  BinaryReader::Require(node && index < std::ssize(node->Characters()), "a reference finds no character");
  return node->Characters()[index];
}

void WriteQuest(BinaryWriter& writer, const QuestPtr& quest) {
  writer.WriteUInt8(GameManager::Instance().GetQuestManager().GetQuestIndex(quest));
}

QuestPtr ReadQuest(BinaryReader& reader) {
  return GameManager::Instance().GetQuestManager().GetQuestAt(reader.ReadUInt8());
}

void WriteOptionalQuest(BinaryWriter& writer, const QuestPtr& quest) {
  // The flag covers only null. A quest that is not listed is written as present with index 255,
  // and still reads back as null.
  writer.WriteBool(quest != nullptr);
  if (quest) WriteQuest(writer, quest);
}

QuestPtr ReadOptionalQuest(BinaryReader& reader) { return reader.ReadBool() ? ReadQuest(reader) : nullptr; }

}  // namespace bw

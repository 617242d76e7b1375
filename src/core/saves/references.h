#pragma once

#include "engine/storage/binary.h"
#include "quests/quest_types.h"

namespace bw {

class Character;
class Node;

// How one record of a save points at another. An optional reference starts with a presence flag; a destroyed
// node, and a character that is dead or off the map, are written as absent.

// A position. It reads as null when no node is there.
void WriteNode(BinaryWriter& writer, const Node& node);
Node* ReadNode(BinaryReader& reader);
void WriteOptionalNode(BinaryWriter& writer, const Node* node);
Node* ReadOptionalNode(BinaryReader& reader);

// Its node's position and its index there. One that cannot be found throws CorruptData.
void WriteOptionalCharacter(BinaryWriter& writer, const Character* character);
Character* ReadOptionalCharacter(BinaryReader& reader);

// An index into the quest manager's list; 255, and null, for a quest that is absent or not listed.
void WriteQuest(BinaryWriter& writer, const QuestPtr& quest);
QuestPtr ReadQuest(BinaryReader& reader);
void WriteOptionalQuest(BinaryWriter& writer, const QuestPtr& quest);
QuestPtr ReadOptionalQuest(BinaryReader& reader);

}  // namespace bw

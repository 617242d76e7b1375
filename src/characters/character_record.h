#pragma once

namespace bw {

class BinaryReader;
class BinaryWriter;
class Character;
class Node;

// A character as a node's record holds it: its type code, then its own record.
void WriteCharacter(BinaryWriter& writer, const Character& character);
// Makes the character that the code asks for, puts it on `node`, which must be in its area, and reads its
// record. Knows the codes of old files. Throws CorruptData for an unknown code or a second
// hero.
Character& ReadCharacter(BinaryReader& reader, int saveFileVersion, Node& node);

}  // namespace bw

#pragma once

#include "engine/storage/binary.h"

namespace bw {

class GameManager;

// The part of a slot file after its header. It goes over the world and the quests twice: first for the
// objects themselves, then for the references between them, so that every reference finds its target.
void SaveGameRecord(const GameManager& game, BinaryWriter& writer);
// Throws CorruptData unless the bytes make a game that can be played.
void LoadGameRecord(GameManager& game, BinaryReader& reader, int saveFileVersion);

// The tutorial's generation -1 is stored as 255.
void WriteGeneration(BinaryWriter& writer, int generation);

}  // namespace bw

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/run_totals.h"
#include "engine/storage/binary.h"
#include "loot/loot_types.h"

namespace bw {

class GameManager;

// The head of a slot file: what the menu shows of a game without loading it.
struct GameSaveInfo : RunTotals {
  std::string Name;
  // Below 1 the game is over.
  int RemainingLife = 0;
  int Fame = 0;
  int CurrentGeneration = 0;
  // One of each for every part of the hero's rig; an index of -1 is no sprite.
  std::vector<std::int8_t> PlayerRigIndices;
  std::vector<Color32> PlayerRigColors;
  // Both traits, then both items. Empty in old files.
  std::vector<EquipmentType> PlayerEquipmentTypes;
  int TotalYears = 0;

  int AverageFame() const;

  void SetValues(const GameManager& gameManager);
  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader, int saveFileVersion);
};

}  // namespace bw

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/coords.h"
#include "engine/storage/data.h"
#include "loot/loot_types.h"
#include "quests/quest_types.h"
#include "world/nodes/node_type.h"

namespace bw {

// The six landscapes. Each has a skin of the same name.
BW_ENUM(AreaKind, Forest, Meadow, Desert, Island, Swamp, Volcano)

// One line of the recipe by which an area is filled. assets/data/areas.toml explains the keys.
struct AreaStep {
  std::optional<NodeType> place;
  int count = 1;
  QuestType quest = QuestType::None;
  QuestType sharedQuest = QuestType::None;
  QuestType questEach = QuestType::None;
  bool hauntTown = false;
  bool boss = false;
  std::optional<NodeType> bossStartsOn;
  int bossFameBonus = 0;
  int thunderstorms = 0;
};

void ReadValue(const Data& data, AreaStep& step);

// What an area is made from: a table of assets/data/areas.toml, or of a hand-made map.
struct AreaTemplate {
  static constexpr int kMaxTowns = 4;

  explicit AreaTemplate(const Data& table);

  std::string name;
  AreaKind kind;
  std::string themeMusic;
  // In cells, with the border ring. Both are even.
  int width = 10;
  int height = 10;
  // Drawn by the world when it is absent.
  std::optional<int> difficulty;
  std::optional<int> maxFodder;
  int townCount = kMaxTowns;
  bool hasLairs = true;
  bool hasDoomTower = false;
  // The term for its water, where that is bog or lava.
  std::string waterKey;
  // The years of life that a turn in its water costs.
  int waterDamage = 0;
  // What its boss always carries, in place of one drawn trait.
  EquipmentType bossTrait = EquipmentType::None;
  std::vector<AreaStep> steps;
};

}  // namespace bw

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/sprite.h"
#include "loot/loot_types.h"
#include "world/nodes/node_type.h"

namespace bw {

// What a town is: its picture, its tribute and the traits of its folk. A table of
// assets/data/town_types.toml.
struct TownType {
  using Tribute = std::variant<StatBonusType, EquipmentType>;

  explicit TownType(const Data& table);

  // Every type, in the order of the file.
  static const std::vector<TownType>& All();

  std::string GetName() const;
  std::string GetRequirements() const;
  // On the map and in the town visit; at Christmas the winter picture, if there is one.
  const Sprite* WorldSprite() const;
  const Sprite* EventSprite() const { return WorldSprite(); }

  LootPtr CreateTribute(const Tribute& tribute) const;
  // A new piece of one of its traits; null when it has none.
  EquipmentPtr RandomTrait() const;

  std::string name;     // "Kingdom"
  std::string nameKey;  // "TownType/Kingdom"
  std::string requirementsKey;
  const Sprite* sprite = nullptr;
  const Sprite* winterSprite = nullptr;
  // A town that takes this type picks one of them, and pays it every `spawnDelay` years.
  std::vector<Tribute> tributes;
  int statBonusValue = 0;
  int spawnDelay = 0;
  // A trait that is listed twice is twice as common.
  std::vector<EquipmentType> traits;
  // The improvements that must stand beside a town; empty unless the type is crafted.
  std::vector<NodeType> craftingSet;
};

// The types that the rules know by name.
inline constexpr std::string_view kSlumType = "Slum";
inline constexpr std::string_view kFortType = "Fort";
inline constexpr std::string_view kGhostTownType = "GhostTown";
inline constexpr std::string_view kKingdomType = "Kingdom";
inline constexpr std::string_view kDoomTowerType = "DoomTower";

}  // namespace bw

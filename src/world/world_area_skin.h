#pragma once

#include <vector>

#include "characters/character_types.h"
#include "core/holiday.h"
#include "engine/render/sprite.h"
#include "world/areas/area_template.h"

namespace bw {

// The look of one kind of area, and of its monsters: a table of assets/data/skins.toml.
struct WorldAreaSkin {
  using SpriteList = std::vector<const Sprite*>;

  static const WorldAreaSkin& Of(AreaKind kind);

  explicit WorldAreaSkin(const Data& table);

  const Sprite* icon;
  CharacterType fodderType;
  BossType bossTemplate;

  const Sprite* backgroundFill;
  SpriteList emptyDetails;
  // Empty where the area has no woods, or no rocks.
  SpriteList forest, forestCleared;
  SpriteList rock, rockCleared;

  // The backdrops of encounters: in the wild, and in a town.
  const Sprite* forestBackground;
  const Sprite* townBackground;

  const Sprite* waterBase;
  const Sprite* waterSurface;
  const Sprite* waterInspectionSprite;
  SpriteList waterEdges, waterCorners, waterCornersConvex;

  SpriteList borderCorners, borderSide, borderNorth, borderSouth, borderPaths;
  // How a border path looks when it is inspected.
  const Sprite* pathSprite;
};

// The land of every area on a holiday: a table of the same file, below Holidays.
struct HolidayGround {
  // Null for a day that leaves the land as it is.
  static const HolidayGround* On(Holiday holiday);

  const Sprite* backgroundFill;
  // They cover the everyday land that the skin's WaterCorners show.
  WorldAreaSkin::SpriteList shoreCaps;
};

}  // namespace bw

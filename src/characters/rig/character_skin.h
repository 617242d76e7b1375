#pragma once

#include <string>
#include <vector>

#include "characters/character_types.h"
#include "characters/rig/character_rig_part.h"
#include "engine/render/sprite.h"

namespace bw {

// The sprites that each part of a rig can show: assets/data/character_skin.toml. A save holds a sprite's
// place in its part's list.
class CharacterSkin {
 public:
  using SpriteList = std::vector<const Sprite*>;

  // Empty for the parts that are worn or never drawn.
  static const SpriteList& GetPartSprites(CharacterRigPart part);
  // The sprites whose names start with `prefix`, in list order.
  static SpriteList FindSprites(CharacterRigPart part, std::string_view prefix);
  // Null when there is none. An index beyond the list gives its nearest end.
  static const Sprite* GetSprite(CharacterRigPart part, std::string_view name);
  static const Sprite* GetSprite(CharacterRigPart part, int index);
  // -1 for a sprite that is not in the part's list.
  static int GetIndex(CharacterRigPart part, const Sprite* sprite);
  // A hero's Head, Facial_Hair, Nose or Hair of the given variant, which counts from 0.
  static const Sprite* FindLifeStageSprite(CharacterRigPart part, Gender gender, LifeStage stage, int index);

  // How the names of sprites spell these: "ghost_pirate", "female".
  static std::string Prefix(CharacterType type);
  static std::string Prefix(Gender gender);
};

}  // namespace bw

#pragma once

#include "characters/character_types.h"
#include "engine/base/color.h"

namespace bw {

class Character;
class CharacterRig;
class Hero;
class Player;
class SceneObject;

// Makes characters from the templates of assets/data/characters.toml, and draws their looks. A new character
// is a child of Scene::Root(), stands on no node and is not yet initialised.
class CharacterFactory {
 public:
  // For the assembly of the game scene. The hero has no look until it is randomised or loaded.
  static Player& CreatePlayer(SceneObject& parent);
  // `type` only chooses the look.
  static Hero& CreateHero(CharacterType type, bool randomize);
  static Hero& CreateHero(Gender gender, CharacterType type, bool randomize);
  // These two are up to five points stronger than asked for.
  static Character& CreateFodder(CharacterType type, int strength);
  static Hero& CreateSpiritMate(int strength);
  static Character& CreateThunderstorm();
  // An area's template names its boss: data.Get<BossType>("BossTemplate").
  static Character& CreateBoss(BossType boss);

  // Gives a character that has a rig a gender and a look; `All` is the look of people.
  static void RanomizeCharacter(Character& character, CharacterType type);
  static void RanomizeCharacter(Character& character, Gender gender, CharacterType type);
  static Color RandomSkinColor();
  static Color RandomHairColor();
};

}  // namespace bw

#pragma once

#include <optional>
#include <string>

#include "characters/character_types.h"
#include "engine/storage/data.h"

namespace bw {

// What every character of one kind starts from: a table of assets/data/characters.toml.
struct CharacterTemplate {
  explicit CharacterTemplate(const Data& table);

  static const CharacterTemplate& Named(std::string_view name);

  std::string name;
  // A file of assets/data/figures. The shared one for people and fodder makes a rig.
  std::string figure;
  CharacterType type = CharacterType::All;
  BossType bossClass = BossType::None;
  Vec2 eventScale{1.75F};
  // What it does to an improvement with its bare hands.
  int nodeDamageValue = 0;
  // The name of the sprites that the rig starts with; it is bare without.
  std::string look;
  // Sub-tables for the constructors of the life span tracker and of the controller.
  std::optional<Data> life;
  std::optional<Data> controller;
};

}  // namespace bw

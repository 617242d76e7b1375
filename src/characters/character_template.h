#pragma once

#include <string>

#include "characters/character_types.h"
#include "characters/lifespan_tracker.h"
#include "engine/base/math.h"
#include "world/nodes/node_type.h"

namespace bw {

BW_ENUM(ControllerKind, AI, Human, Dragon, Ghost, Robot, Jump)

// What every character of one kind starts from: a table of assets/data/characters.toml, which explains the
// keys.
struct CharacterTemplate {
  explicit CharacterTemplate(const Data& table);

  // The first call reads them all.
  static const CharacterTemplate& Named(std::string_view name);

  std::string name;
  std::string figure;
  std::string look;
  Vec2 eventScale{1.75F};
  CharacterType type = CharacterType::All;
  BossType bossClass = BossType::None;
  int strength = 20;
  int strengthPerDifficulty = 0;
  int damage = 5;
  int nodeDamageValue = 0;
  LifeSettings life;
  ControllerKind controller = ControllerKind::AI;
  NodeType moveNodeType = NodeType::Empty;
  int yearsBetweenJumps = 5;
};

}  // namespace bw

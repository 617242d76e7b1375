/*
 * Turns the tables of the character data file into templates and finds them by name. The first
 * call of Named loads the file and builds the whole list, and later calls only search it.
 */
#include "characters/character_template.h"

#include "characters/rig/character_rig.h"
#include "engine/storage/data.h"

namespace bw {

// The template's name is the key of its table, not a field inside it.
CharacterTemplate::CharacterTemplate(const Data& table)
    : name(table.Key()), figure(CharacterRig::kFigureName) {
  table.Read("Figure", figure);
  table.Read("Look", look);
  table.Read("EventScale", eventScale);
  table.Read("CharacterType", type);
  table.Read("Strength", strength);
  table.Read("StrengthPerDifficulty", strengthPerDifficulty);
  table.Read("Damage", damage);
  table.Read("NodeDamageValue", nodeDamageValue);
  table.Read("Life", life);
  table.Read("Controller", controller);
  // The key doubles as the boss class, so a boss table must be named after a BossType value.
  if (type == CharacterType::Boss) bossClass = table.KeyAs<BossType>();
  // Tested after the controller is read, because these two keys matter only to jumpers.
  if (controller == ControllerKind::Jump) {
    moveNodeType = table.Get<NodeType>("MoveNodeType");
    table.Read("YearsBetweenJumps", yearsBetweenJumps);
  }
}

const CharacterTemplate& CharacterTemplate::Named(std::string_view name) {
  static const Data file = Data::Load("data/characters.toml");
  // Built once and never changed, so the returned references stay valid while the program runs. It
  // is declared after the file because its initializer reads from it.
  static const std::vector<CharacterTemplate> templates = [] {
    const std::vector<Data> tables = file.Items();
    return std::vector<CharacterTemplate>(tables.begin(), tables.end());
  }();
  const auto found = std::ranges::find(templates, name, &CharacterTemplate::name);
  if (found == templates.end()) file.Fail("there is no character \"" + std::string(name) + "\"");
  return *found;
}

}  // namespace bw

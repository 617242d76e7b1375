// Who lives in an area, and their moves.

#include "characters/character.h"
#include "characters/character_factory.h"
#include "characters/controllers/character_controller.h"
#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "world/world_area.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kMaxBossTraits = 2;
// One in so many traits of a lesser boss is as rare as those of a great one.
constexpr int kRareTraitOdds = 15;

// Yields rarity 2 or 3 for a rare trait and 0 or 1 otherwise. From difficulty 3 on it is always
// rare. The roll comes first in the condition, so it is spent at every difficulty.
EquipmentPtr DrawBossTrait(int difficulty) {
  Dice& dice = Dice::Game();
  const bool rare = dice.Range(0, kRareTraitOdds) == 1 || difficulty > 2;
  const int rarity = rare ? dice.Between(2, 3) : dice.Between(0, 1);
  return LootFactory::RandomTrait(LootCategory::Combat, rarity, rarity);
}

// A list to walk while characters come and go.
std::vector<Ref<Character>> Snapshot(const std::vector<Character*>& characters) {
  return {characters.begin(), characters.end()};
}

}  // namespace

void WorldArea::AddCharacter(Character& character, bool initialize) {
  if (!character.HostNode())
    return AddCharacter(character, PositionToCoords(character.Position()), initialize);
  // Returning here keeps a listed character from being subscribed to a second time.
  if (std::ranges::find(_characters, &character) != _characters.end()) return;

  // RemoveCharacter does nothing in areas that do not list the character, so this can go through
  // them all to keep it in a single list.
  for (WorldArea* area : _hostWorld.WorldAreas()) area->RemoveCharacter(character);
  _characters.push_back(&character);
  // The position is read before the change of parent and set again after it, so that the character
  // stays where it stood.
  const Vec2 position = character.Position();
  character.Object().SetParent(Object());
  character.Object().SetPosition(position);
  character.Died.Subscribe(this, &WorldArea::OnCharacterDied);
  character.MoveComplete.Subscribe(this, &WorldArea::OnCharacterMoveComplete);
  if (initialize) character.Initialize();
}

void WorldArea::AddCharacter(Character& character, Coords cell, bool moveCharacter) {
  if (Node* node = GetNodeAt(cell)) node->AddCharacter(character, moveCharacter, /*initialize=*/true);
}

// Only a listed character gets past the first line, so repeated calls do no harm.
void WorldArea::RemoveCharacter(Character& character) {
  if (std::erase(_characters, &character) == 0) return;
  character.Died.Unsubscribe(this);
  character.MoveComplete.Unsubscribe(this);
  // The turn does not wait for somebody who has left.
  OnCharacterMoveComplete(&character);
}

void WorldArea::OnCharacterDied(Character* character) {
  if (Node* node = character->HostNode()) node->RemoveCharacter(*character);
  RemoveCharacter(*character);
}

int WorldArea::FodderCount() const {
  return static_cast<int>(std::ranges::count_if(_characters, &Character::IsFodder));
}

Character* WorldArea::Boss() const { return _boss; }

Character& WorldArea::CreateBoss() {
  _boss = &CharacterFactory::CreateBoss(Skin().bossTemplate);
  _boss->SetCharacterType(CharacterType::Boss);
  return *_boss;
}

// The number of traits is the difficulty less one, at most two: 0, 1, 2, 2 for difficulties 1 to
// 4. A trait from the template counts as one of them but is given even at difficulty 1, where the
// count drops to -1 and the loop draws nothing.
void WorldArea::SpawnBoss() {
  const std::vector<Coords> cells = EmptyCoords();
  if ((_boss && !_boss->Dead()) || cells.empty()) return;

  Character& boss = CreateBoss();
  int traits = std::min(_difficulty - 1, kMaxBossTraits);
  if (_template.bossTrait != EquipmentType::None) {
    boss.ReceiveLoot(LootFactory::Create(_template.bossTrait));
    --traits;
  }
  for (; traits > 0; --traits) boss.ReceiveLoot(DrawBossTrait(_difficulty));
  AddCharacter(boss, Dice::Game().Pick(cells), /*moveCharacter=*/true);
}

void WorldArea::SpawnThunderstormsRandomly(int count) {
  const std::vector<Coords> cells = EmptyCoords();
  if (cells.empty()) return;
  // Cells are picked without being used up, so two storms may land on the same one.
  for (int i = 0; i < count; ++i) {
    Character& storm = CharacterFactory::CreateThunderstorm();
    AddCharacter(storm, Dice::Game().Pick(cells), /*moveCharacter=*/true);
  }
}

void WorldArea::TurnStarted() {
  for (const Ref<Character>& character : Snapshot(_characters)) {
    if (character)
      character->Controller().RefreshPossibleMoves(/*mustMove=*/false, /*includeBorderPaths=*/true);
  }
}

void WorldArea::MoveCharacters() {
  // Everybody is listed before the first one moves, because a move may be over at once.
  _moving = _characters;
  // An area without characters has to report at once, because WorldBase waits for a report from
  // each area.
  if (_moving.empty()) return MoveCharactersComplete.Raise();
  for (const Ref<Character>& character : Snapshot(_characters)) {
    // A reference is tested first, since an earlier move may have removed this character.
    if (character) character->Move();
  }
}

void WorldArea::OnCharacterMoveComplete(Character* character) {
  // Only the removal of the last one still moving raises the event. A character that is not in the
  // list, such as one that dies after its move, cannot raise it again.
  if (std::erase(_moving, character) > 0 && _moving.empty()) MoveCharactersComplete.Raise();
}

}  // namespace bw

/*
 * Registers the series that picture fights and town visits. Each script stages an encounter
 * through the game's own objects, then drives it by clicks on named controls and shoots along the
 * way. Two kinds of timing alternate: WaitFor ties the script to an event of the encounter, while
 * ShootAfter counts seconds from the step before. A script that goes through several bosses or
 * areas does so in one game, so each round must leave the player fit for the next.
 */
#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "encounters/town/flip_card.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "playtest/encounter_staging.h"
#include "playtest/shots/studio.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"
#include "world/world_base.h"

namespace bw {
namespace {

// The event only tells the moment it is raised, while WaitUntil polls a condition, so a local flag
// joins the two. The subscription begins with this call: an event raised earlier goes unnoticed,
// and the script keeps waiting.
void WaitFor(Studio& studio, Event<>& event) {
  bool raised = false;
  event.Once(&studio, [&] { raised = true; });
  studio.WaitUntil("the next stage", [&] { return raised; });
}

// The delay runs from the previous step, not from the start of the stage. After "victory" in the
// combat series, waits of 0.6, 0.2 and 1.3 seconds put "fame" about 2.1 seconds later.
void ShootAfter(Studio& studio, float seconds, std::string_view name) {
  studio.Wait(seconds);
  studio.Shoot(name);
}

// Lets the toasts of a new game go by.
void StartQuietly(Studio& studio) {
  studio.StartGame();
  studio.WaitForToasts();
}

void Equip(Character& character, std::initializer_list<EquipmentType> types) {
  for (const EquipmentType type : types) character.ReceiveLoot(LootFactory::Create(type));
}

const ShotSeries kCombat("combat", [](Studio& studio) {
  StartQuietly(studio);
  ThePlayer().SetFame(1250);
  ThePlayer().SetStrength(24);
  Equip(ThePlayer(), {EquipmentType::Sword3, EquipmentType::Shield2, EquipmentType::Warrior1});
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 14);
  Equip(troll, {EquipmentType::Defender1});
  CombatEvent& fight = StageFight(studio, troll);
  ShootAfter(studio, 0.3F, "choice");

  // The pictures below show a win, so the outcome is fixed before the click that starts the
  // attack.
  fight.SetForcePlayerWin(true);
  studio.Click("Attack");
  ShootAfter(studio, 0.6F, "roll");
  // Listening starts only after the roll has been shot, so AttackStarted has to come more than 0.6
  // seconds after the click.
  WaitFor(studio, fight.AttackStarted);
  studio.Shoot("victory");
  ShootAfter(studio, 0.6F, "strike");
  ShootAfter(studio, 0.2F, "hit");
  ShootAfter(studio, 1.3F, "fame");
  studio.Settle();
});

const ShotSeries kBoss("boss", [](Studio& studio) {
  StartQuietly(studio);
  for (const BossType type : kEnumValues<BossType>) {
    // None is a value of the enum but no boss that could be created.
    if (type == BossType::None) continue;
    Character& boss = CharacterFactory::CreateBoss(type);
    // The same player meets one boss after another with no strength, so lifespan is added in each
    // round to outlast the losses.
    ThePlayer().Life().AddLifespan(50);
    ThePlayer().SetStrength(0);
    CombatEvent& fight = StageFight(studio, boss);
    ShootAfter(studio, 0.3F, EnumName(type));
    studio.Click("Attack");
    // One boss is enough to picture a defeat; the others give only their opening picture.
    if (type == BossType::Dragon) {
      WaitFor(studio, fight.AttackStarted);
      studio.Shoot("defeat");
      ShootAfter(studio, 0.6F, "strike");
    }
    WaitFor(studio, fight.SequenceComplete);
    // Nothing here forces a win, so the boss's life is ended by hand before the next round stages
    // another.
    boss.Life().SetLifespan(0);
    studio.Settle();
  }
});

// Both backdrops of every area: a visit to one of its towns, and a fight with its monster.
const ShotSeries kBackdrops("backdrop", [](Studio& studio) {
  StartQuietly(studio);
  using enum CharacterType;
  const std::pair<AreaKind, CharacterType> natives[] = {{AreaKind::Meadow, Spirit},
                                                        {AreaKind::Desert, Raider},
                                                        {AreaKind::Island, Ghost_Pirate},
                                                        {AreaKind::Swamp, Shadow},
                                                        {AreaKind::Volcano, Lava_Golem}};
  for (const auto& [kind, monster] : natives) {
    // Held as a string because suffixes are joined to it: one round writes both a "_town" and a
    // "_fight" picture under the same area name.
    const std::string name(EnumName(kind));
    WorldArea& area = Studio::Need(GameManager::Instance().GetWorld().FindArea(kind), name);
    Town& town = Studio::NeedFirst(area.Towns(), name + " town");
    studio.Teleport(town);
    studio.WaitForToasts();
    EventView& view = GameManager::Instance().GetEventView();
    view.StartEvent(EventType::Town, &town);
    ShootAfter(studio, 2.5F, name + "_town");
    studio.Click("ExitSign");
    // Takes the pointer away from where the exit sign was, so that it does not hover over
    // something in the next picture.
    studio.Hover({0, 0});
    studio.Wait(3);

    // The fight is staged away from the town, on the first empty cell. This relies on the area
    // having at least one.
    studio.Teleport(*area.GetNodeAt(area.EmptyCoords().front()));
    studio.WaitForToasts();
    ThePlayer().SetDamage(100);
    CombatEvent& fight = StageFight(studio, CharacterFactory::CreateFodder(monster, 5));
    ShootAfter(studio, 0.3F, name + "_fight");
    // Set after the picture and before the click. Winning lets the same player go on to the next
    // area.
    fight.SetForcePlayerWin(true);
    studio.Click("Attack");
    WaitFor(studio, fight.SequenceComplete);
    studio.Settle();
  }
});

// Plays the board to its end: a few cards by hand, the rest by Auto Flip. The last loop answers
// each blocking message and otherwise lets frames pass, and it returns only once the board is
// hidden, so the board must outlive the call.
void PlayBoard(Studio& studio, const MatingGame& board) {
  ShootAfter(studio, 1.2F, "name");
  studio.Answer();
  for (FlipCard* card : board.Cards()) {
    const bool striking = IsLootRare(*card->GetLoot()) || IsLootTrait(*card->GetLoot());
    // Keeps flips back for Auto Flip. If each click uses one, a board with 8 flips takes clicks at
    // 8, 7 and 6 and none from 5 on.
    if (striking && board.FlipsRemaining() > 5) studio.Click(*card);
  }
  studio.Press(Key::Right);
  ShootAfter(studio, 1.4F, "board");
  studio.Click("Auto Flip");
  ShootAfter(studio, 2.5F, "inheritance");
  while (board.Visible()) MessageBox::IsOpenAndBlocking() ? studio.Answer() : studio.Frames();
}

const ShotSeries kTown("town", [](Studio& studio) {
  StartQuietly(studio);
  ThePlayer().SetFame(3400);
  Equip(ThePlayer(), {EquipmentType::Sword3, EquipmentType::Seer, EquipmentType::Warrior1});
  // The indexes below need a town with at least three mates. They are changed before the visit
  // begins, so that it opens with these requirements.
  const auto& mates = GrowHomeTown().Mates();
  mates[0]->SetMateRequirement(LootFactory::Create(StatBonusType::Money, 750));
  mates[0]->SetMateDifficulty(3);
  mates[1]->SetMateRequirement(LootFactory::Create(EquipmentType::Baby));
  mates[2]->SetMateRequirement(LootFactory::Create(StatBonusType::Fame, 1800));

  TownEvent& visit = EnterTown(studio);
  ShootAfter(studio, 0.6F, "mate");
  studio.Click("Option2");
  ShootAfter(studio, 0.6F, "unwilling");
  studio.Click("Building");
  ShootAfter(studio, 0.8F, "building");
  studio.Click("Option1");
  studio.Click("Propose");
  ShootAfter(studio, 0.7F, "yes");
  ShootAfter(studio, 5.5F, "fame");

  // The two pictures above take 6.2 seconds after the proposal, so the mating game must start
  // later than that to be noticed here.
  WaitFor(studio, visit.MatingGameStarted);
  PlayBoard(studio, visit.GetMatingGame());
  ShootAfter(studio, 3, "years_later");
  WaitFor(studio, visit.NewGenerationStarted);
  ShootAfter(studio, 1.4F, "generation");
  studio.Settle();
});

}  // namespace
}  // namespace bw

/*
 * Carries the game from one hero to the next while the same Player object lives on. Retire saves
 * the old hero in a copy and then makes the player a newborn; from there on, the parent's
 * strength, equipment and years are read from that copy. OpenMatingGame turns both parents into a
 * deck, GrowUp brings the child through the door, and SetOut sends it off the stage. The steps
 * share the two parent references, so Betroth must come before Retire, and Retire before the rest.
 */
#include "encounters/town/hand_over.h"

#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/name_factory.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_square.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "hud/building/tech_tree_window.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "ui_kit/message_box.h"
#include "ui_kit/screen_fader.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kRetiredStand = 1;
constexpr int kMateStand = 2;
constexpr float kScreenFadeTime = 1;
constexpr float kBeat = 1;
constexpr float kFarewellTime = 2;
constexpr float kWalkSpeed = 4;

constexpr int kTutorialMoney = 1000;
constexpr int kLegacyInterval = 5;
constexpr int kLegacyFamePerGeneration = 100;
constexpr int kMaxLegacyFame = 5000;
constexpr int kFirstTipGeneration = 5;
constexpr std::string_view kCraftingTipKey = "TownCraftingTip";

// What a child with one of the two rarest traits is born to.
struct Birthright {
  EquipmentType trait;
  int strength, years, money;
};
// Strength, years of life and money, in the order of the fields above.
constexpr Birthright kBirthrights[] = {{EquipmentType::Golden, 30, 30, 3000},
                                       {EquipmentType::Chosen, 50, 50, 5000}};

bool InTutorial() { return GameControl::Instance().Tutorial; }

RoutineHandle Give(StatBonusType stat, int value) {
  return GameManager::Instance().HudCalloutHost().GiveToPlayer(LootFactory::Create(stat, value));
}

RoutineHandle FadeScreen(float alpha) {
  return GameManager::Instance().GetScreenFader().FadeTo(kBlack.WithAlpha(alpha), kScreenFadeTime);
}

// The player is about to be reset, so whatever later steps need of the old hero has to be in this
// copy: looks, birth year, lifespan and equipment. It starts inactive, and ShowParent brings it on
// stage later.
Hero& CreateRetiredCopy(const Player& player) {
  Hero& copy = CharacterFactory::CreateHero(CharacterType::All, /*randomize=*/false);
  copy.Object().SetActive(false);
  copy.CopyLikeness(player);
  copy.Life().SetBirthYear(player.Life().BirthYear());
  copy.Life().SetLifespan(player.Life().Lifespan());
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) {
    copy.SetEquipment(slot, player.GetEquipment()[ToInt(slot)]);
  }
  return copy;
}

DeckParent AsDeckParent(const Hero& parent) {
  DeckParent result{.strength = parent.Strength()};
  // Writes one entry for each slot of the hero, so the hero may not have more slots than the four
  // of DeckParent. An empty slot becomes None, which keeps the others in their places.
  std::ranges::transform(parent.GetEquipment(), result.equipment.begin(), [](const EquipmentPtr& piece) {
    return piece ? piece->Type() : EquipmentType::None;
  });
  return result;
}

void AskForName() {
  const Gender gender = ThePlayer().GetGender();
  // Set before the box opens, since the box suggests this name and a blank entry leaves it
  // standing. A name of nothing but spaces counts as blank.
  ThePlayer().SetName(NameFactory::GenerateFirstName(gender));
  // A child whose name is left blank keeps the suggested one.
  const auto christen = [] {
    const std::string& name = MessageBox::EnteredName();
    if (name.find_first_not_of(' ') != std::string::npos) ThePlayer().SetName(name);
  };
  MessageBox::Show({.title = Localize("Enter Hero Name"),
                    .message = Localize(gender == Gender::Female ? "Child Is Girl" : "Child Is Boy"),
                    .icon = IconSkin::GetIcon(gender == Gender::Female ? IconType::Female : IconType::Male),
                    .buttonText = {Localize("Choose")},
                    .closedCallback = christen,
                    .suggestedName = ThePlayer().Name()});
}

}  // namespace

// The last digit picks the ending, except where the tens digit is 1. So 23 gives 3 and "rd", while
// 11 and 112 have a tens digit of 1 and take "th", as do 20 and 27. Anything below 1 is read as 1.
std::string GenerationWord(int generation) {
  constexpr std::array kTerms{"Ordinal/th", "Ordinal/st", "Ordinal/nd", "Ordinal/rd"};
  const int number = std::max(generation, 1);
  const bool teen = number / 10 % 10 == 1;
  return Localize(kTerms[teen || number % 10 > 3 ? 0 : number % 10], number);
}

int LegacyBonus(int generation) {
  if (generation % kLegacyInterval != 0) return 0;
  // Generation 5 gets 500 and generation 50 reaches the cap of 5000, so generation 55 gets 5000 as
  // well. Generation 7 has already left with 0.
  return std::clamp(generation * kLegacyFamePerGeneration, 0, kMaxLegacyFame);
}

void HandOver::Betroth(Hero& mate) { _chosenMate = &mate; }

void HandOver::Retire(Town& town) {
  Player& player = ThePlayer();
  const Hero& mate = *_chosenMate;
  // Must come before Reset, which would leave nothing of the old hero to copy.
  _retiredPlayer = &CreateRetiredCopy(player);

  // The old home is released before the new one is taken. If both are the same town, the other
  // order would leave it without an owner.
  if (Town* oldHome = player.HomeTown()) oldHome->SetOwner(nullptr);
  player.SetHomeTown(&town);
  town.SetOwner(&player);

  player.Reset();
  player.SetTrait1(nullptr);
  player.SetTrait2(nullptr);
  player.Life().SetBirthYear(GameManager::Instance().CurrentYear());
  // The random looks come first: an adopted child keeps them, while BlendGenes below works from
  // the two parents. It takes the copy, as the player is no longer the old hero.
  CharacterFactory::RanomizeCharacter(player, CharacterType::All);

  // An adopted baby looks like neither parent.
  const auto wish = std::dynamic_pointer_cast<Equipment>(mate.MateRequirement());
  if (wish && wish->Type() == EquipmentType::Baby) {
    while (player.HasLoot(wish)) player.RemoveLoot(wish);
  } else {
    player.BlendGenes(*_retiredPlayer, mate);
  }
  // The child stays invisible until it comes through the door in GrowUp, which raises the alpha
  // again.
  player.Renderer().SetAlpha(0);
}

// The generation has not advanced yet, so the deal goes by that of the retiring hero. The spare
// years come from the copy, because the player is already a newborn. The money block is not set
// here; the board fills it in itself.
void HandOver::OpenMatingGame(MatingGame& board, const Town& town) {
  board.Open({.parents = {AsDeckParent(*_retiredPlayer), AsDeckParent(*_chosenMate)},
              .generation = GameManager::Instance().CurrentGeneration(),
              .townLevel = town.Level(),
              .townTraits = town.GetTownType()->traits,
              .inVolcano = town.HostWorldArea()->Kind() == AreaKind::Volcano,
              .tutorial = InTutorial()},
             FlipCount(_retiredPlayer->Life().RemainingLife(), town.BonusCardFlips(), InTutorial()));
  // The items have had their say in the deal, and go on with the child.
  _retiredPlayer->SetItem1(nullptr);
  _retiredPlayer->SetItem2(nullptr);
  AskForName();
  // Not awaited, so the screen clears while the board is already open and the name is being asked
  // for.
  FadeScreen(0);
}

Routine HandOver::GrowUp() {
  GameManager& game = GameManager::Instance();
  Player& player = ThePlayer();
  co_await FadeScreen(1);
  // Counted up while the screen is black, after the deal and before SetOut names the new
  // generation.
  game.AdvanceGeneration();
  ShowParent(_retiredPlayer, kRetiredStand);
  ShowParent(_chosenMate, kMateStand);
  _stage.Admit(player, TownSquare::kDoor, /*facingLeft=*/true);
  _square.SetCaption(Localize("16 Years Later..."));
  co_await FadeScreen(0);

  // The door drives the child's alpha from 0 to 1, undoing the invisibility set in Retire.
  co_await _square.PassDoor(0, 1, [&](float alpha) { player.Renderer().SetAlpha(alpha); });
  co_await Seconds(kBeat);
  player.PlayVictory();
  if (InTutorial()) {
    player.ReceiveLoot(LootFactory::Create(StatBonusType::Money, kTutorialMoney));
  } else {
    // The traits from the cards have been settled by now, so the child's equipment shows which
    // birthrights it has.
    co_await GiveGoldenAndChosenBonuses();
  }
  game.GetTechTreeWindow().ReportNewTechnologies();
  co_await Seconds(kBeat);
}

Routine HandOver::SetOut() {
  Player& player = ThePlayer();
  const int generation = GameManager::Instance().CurrentGeneration();
  _square.SetCaption((InTutorial() ? Localize("Next") : GenerationWord(generation)) +
                     Localize("_Generation"));
  _square.PulseCaption();
  co_await _stage.Run(player, TownSquare::PlayerPosition(kRetiredStand), kWalkSpeed);

  player.SetFacingLeft(false);
  player.PlayVictory();
  for (Hero* parent : {_retiredPlayer.Get(), _chosenMate.Get()}) {
    // A dead parent is a gravestone by now and does not cheer.
    if (!parent || parent->Dead()) continue;
    parent->SetFacingLeft(true);
    parent->PlayVictory();
  }
  if (!InTutorial()) co_await MarkGeneration();
  co_await Seconds(kFarewellTime);
  co_await _stage.Run(player, Letterbox::kLeftWing, kWalkSpeed);
  _square.SetCaption("");
}

// Also called after a visit without a wedding, when there is no retired copy and perhaps no mate.
void HandOver::DestroyParents() {
  if (_retiredPlayer) _retiredPlayer->Object().Destroy();
  if (_chosenMate) _chosenMate->Object().Destroy();
}

// A parent who is missing or dead is replaced by a gravestone at the same stand. A dead one still
// has an object, which must be hidden as well.
void HandOver::ShowParent(Hero* parent, int stand) {
  if (!parent || parent->Dead()) {
    if (parent) parent->Object().SetActive(false);
    return _square.ShowGravestone(stand);
  }
  _stage.Admit(*parent, TownSquare::StandPosition(stand), /*facingLeft=*/false);
  parent->Renderer().SetAlpha(1);
}

// Goes through the child's equipment and awaits the gifts one by one. A child with both traits
// gets 80 strength, 80 years and 8000 money in six gifts. One with neither skips the closing pause
// too.
Routine HandOver::GiveGoldenAndChosenBonuses() {
  Log::Info("Giving Golden and Chosen Bonuses");
  bool given = false;
  for (const EquipmentPtr& piece : ThePlayer().GetEquipment()) {
    for (const Birthright& birthright : kBirthrights) {
      if (!piece || piece->Type() != birthright.trait) continue;
      co_await Give(StatBonusType::Strength, birthright.strength);
      co_await Give(StatBonusType::Lifespan, birthright.years);
      co_await Give(StatBonusType::Money, birthright.money);
      given = true;
    }
  }
  if (!given) co_return;
  Log::Info("Gave Golden and Chosen Bonus");
  co_await Seconds(kBeat);
}

// The legacy bonus or, once, the tip on crafting towns.
Routine HandOver::MarkGeneration() {
  // The bonus goes before the tip. Generation 5 is a multiple of 5 and gets 500 fame, so the tip
  // can come at generation 6 at the earliest.
  const int generation = GameManager::Instance().CurrentGeneration();
  if (const int bonus = LegacyBonus(generation); bonus > 0) {
    Log::Info("Giving Legacy Milestone Bonus");
    // Game time stands still until the box is closed; its callback sets it going again.
    Time::SetScale(0);
    MessageBox::Show({.title = Localize("Legacy Bonus"),
                      .message = Localize("Legacy Bonus Message", generation, bonus),
                      .closedCallback = [] { Time::SetScale(1); }});
    // Started without waiting for it, unlike the birthright gifts.
    Give(StatBonusType::Fame, bonus);
  } else if (generation >= kFirstTipGeneration && Settings::GetInt(kCraftingTipKey, 1) != 0) {
    MessageBox::Show(
        {.title = Localize("Town Crafting Tip"), .message = Localize("Town Crafting Tip Message")});
    // A missing key reads as 1, so the tip is due until this 0 is stored.
    Settings::SetInt(kCraftingTipKey, 0);
    co_await WaitWhile(MessageBox::IsOpenAndBlocking);
  }
}

}  // namespace bw

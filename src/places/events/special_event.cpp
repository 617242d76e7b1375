/*
 * Turns a special event type into its effect on the world and a description of what to show for
 * it. BringAbout finds the place behind the target and picks a case by type: some cases only
 * compose a notice, while others first move a vehicle, restock shops or change lairs. A helper
 * whose conditions are not met returns an empty event, whose null place means that there is
 * nothing to show.
 */
#include "places/events/special_event.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/landmarks/lair.h"
#include "places/shops/random_shop.h"
#include "places/towns/doom_tower.h"
#include "ui_kit/icon_skin.h"
#include "world/world.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kStrongerLairsGeneration = 5;
constexpr int kLairStrengthGain = 8;
constexpr int kRobotsGeneration = 10;
constexpr int kRobotStrengthGain = 10;
constexpr int kLargestIcon = 2;

ToastInfo Notice(std::string_view titleTerm, std::string_view messageTerm) {
  return {.title = Localize(titleTerm),
          .description = Localize(messageTerm),
          .icon = IconSkin::GetIcon(IconType::MessageBasic)};
}

// A character stands for the node that hosts it; any other object is asked for its own node.
Node* PlaceOf(const SceneObject* target) {
  if (!target) return nullptr;
  const auto* character = target->Get<Character>();
  return character ? character->HostNode() : target->Get<Node>();
}

// Null in the tutorial.
World* MainWorld() { return dynamic_cast<World*>(&GameManager::Instance().GetWorld()); }

// Dereferences the host area, so the player must be in one when this is called.
WorldArea& HeroArea() { return *ThePlayer().HostWorldArea(); }

template <typename T>
std::vector<T*> FindEverywhere() {
  std::vector<T*> found;
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) {
    std::ranges::copy(area->FindNodes<T>(), std::back_inserter(found));
  }
  return found;
}

// Gathers nodes of every kind and compares their type values, so it needs no class for the type in
// question.
bool Exists(NodeType type) { return std::ranges::count(FindEverywhere<Node>(), type, &Node::Type) > 0; }

SpecialEvent MoveCaravan() {
  if (!MainWorld()) return {};
  // Has to be asked before the move: the braces below are evaluated from left to right, so
  // MoveCaravan has already run when the notice is chosen.
  const bool moved = Exists(NodeType::Caravan);
  if (moved) Log::Info("Caravan already created -- Move instead!");
  return {MainWorld()->MoveCaravan(),
          moved ? Notice("SpecialEvent Caravan Moved Title", "SpecialEvent Caravan Moved Message")
                : Notice("SpecialEvent Caravan Appeared Title", "SpecialEvent Caravan Appeared Message"),
          SoundType::StationWhistle};
}

// The flag is passed on to MoveAirship and also picks which entry of its result is shown: index 0
// when summoned, index 1 otherwise.
SpecialEvent MoveAirship(bool summoned) {
  if (!MainWorld()) return {};
  const bool moved = Exists(NodeType::Airship1);
  if (moved) Log::Info("Airships already created -- Move instead!");
  return {MainWorld()->MoveAirship(summoned)[summoned ? 0 : 1],
          moved ? Notice("SpecialEvent Airship Moved Title", "SpecialEvent Airship Moved Message")
                : Notice("SpecialEvent Airship Appeared Title", "SpecialEvent Airship Appeared Message"),
          SoundType::Pigeon};
}

// The count is used twice: with 3 generations left, 3 fills the message and also appears as text
// in the toast's last field. Without a doom tower the event is empty.
SpecialEvent Prophesy(std::string_view titleTerm, std::string_view messageTerm) {
  DoomTower* tower = GameManager::Instance().GetDoomTower();
  if (!tower) return {};
  const int generations = tower->GenerationsToDoom();
  return {tower,
          {Localize(titleTerm), Localize(messageTerm, generations),
           LootFactory::GetIcon(StatBonusType::Lifespan), std::to_string(generations)}};
}

SpecialEvent Proclaim(Node* place, SoundType sound) {
  // The cast yields null both for a null place and for a node that is no town, so one test covers
  // both.
  if (!dynamic_cast<Town*>(place)) return {};
  const std::string rank = place->GetTypeName();
  return {place,
          {.title = rank,
           .description = Localize("SpecialEvent Crafted Message", rank),
           .icon = IconSkin::GetIcon(IconType::MessageBasic)},
          sound};
}

SpecialEvent RestockShops() {
  // Restocks the shops of all areas, although the view then goes to one in the hero's area.
  for (RandomShop* shop : FindEverywhere<RandomShop>()) shop->RestockInventory();
  return {HeroArea().FindNode<RandomShop>(),
          Notice("SpecialEvent General Title", "SpecialEvent Shop Restock Message"), SoundType::Strength,
          SpecialEvent::kCloseView};
}

SpecialEvent StrengthenLairs() {
  // In generation 4 nothing changes and nothing is shown; from generation 5 each lair in the world
  // gains 8 on its base strength.
  if (GameManager::Instance().CurrentGeneration() < kStrongerLairsGeneration) return {};
  for (Lair* lair : FindEverywhere<Lair>()) lair->AddToBaseStrength(kLairStrengthGain);
  return {HeroArea().FindNode<Lair>(),
          Notice("SpecialEvent General Title", "SpecialEvent Lair Strength Message"), SoundType::Strength,
          SpecialEvent::kCloseView};
}

// Unlike StrengthenLairs, this touches only the hero's area. The order matters: the lairs switch
// to robots first, then the old inhabitants are doomed, and only then do the lairs spawn, so the
// newcomers are of the new type and escape the cull.
SpecialEvent InvadeWithRobots() {
  if (GameManager::Instance().CurrentGeneration() < kRobotsGeneration) return {};
  const std::vector<Lair*> lairs = HeroArea().FindNodes<Lair>();
  for (Lair* lair : lairs) {
    lair->AddToBaseStrength(kRobotStrengthGain);
    lair->ChangeFodderType(CharacterType::Robot);
  }
  // A copy: the dead leave the area's list.
  for (const Character* character : std::vector(HeroArea().Characters())) {
    // Spares heroes and bosses; everyone else in the area gets a lifespan of 0, including robots
    // that were there before.
    if (!dynamic_cast<const Hero*>(character) && !character->IsBoss()) character->Life().SetLifespan(0);
  }
  for (Lair* lair : lairs) lair->CheckSpawn(GameManager::Instance().CurrentYear(), /*bypassAndReset=*/true);
  return {HeroArea().FindNode<Lair>(), Notice("Robot Invasion!", "Robot Invasion! Message"), SoundType::Haunt,
          SpecialEvent::kCloseView};
}

// Only composes the notice and leaves the fountain's state alone. The basic icon set by Notice is
// replaced with the lifespan one.
SpecialEvent RefillFountain(Node* fountain) {
  ToastInfo toast = Notice("FountainOfYouth Name", "Fountain of Youth Refilled Message");
  toast.icon = LootFactory::GetWorldIcon(StatBonusType::Lifespan, kLargestIcon);
  return {fountain, toast, SoundType::WitchesBrew, SpecialEvent::kCloseView};
}

}  // namespace

// The changes happen while the result is being built, so calling this just to read the text would
// bring the event about as well.
SpecialEvent BringAbout(SpecialEventType type, const SceneObject* target) {
  Node* place = PlaceOf(target);
  switch (type) {
    using enum SpecialEventType;
    // Names no sound and no zoom, so the event stays silent and keeps the wide view.
    case Volcano: return {place, Notice("SpecialEvent Volcano Title", "SpecialEvent Volcano Message")};
    case Eruption:
      return {place, Notice("SpecialEvent Eruption Title", "SpecialEvent Eruption Message"),
              SoundType::Volcano};
    case CaveOfLegend:
      return {place, Notice("SpecialEvent CaveOfLegend Title", "SpecialEvent CaveOfLegend Message")};
    case SpiritStatue:
      return {place, Notice("SpecialEvent SpiritStatue Title", "SpecialEvent SpiritStatue Message")};
    case FountainOfYouth: return RefillFountain(place);
    case Kingdom: return Proclaim(place, SoundType::KingdomHorns);
    case TownCraft: return Proclaim(place, SoundType::Build);

    case Caravan: return MoveCaravan();
    // Any target other than the player, or none at all, counts as not summoned.
    case Airship1: return MoveAirship(/*summoned=*/target && target->Get<Player>());
    // The qualifier is needed because `using enum` brings in an enumerator of the same name, which
    // hides the function.
    case RestockShops: return bw::RestockShops();
    case LairStrengthUp: return StrengthenLairs();
    case RobotInvasion: return InvadeWithRobots();

    case Doom:
      return Prophesy("SpecialEvent Prophecy of Doom Title", "SpecialEvent Prophecy of Doom Message");
    case DoomFinalWarning:
      return Prophesy("SpecialEvent Prophecy of Doom Warning Title",
                      "SpecialEvent Prophecy of Doom Warning Message");
    case DoomFinal:
      return Prophesy("SpecialEvent Prophecy of Doom Title", "SpecialEvent Prophecy of Doom Final Message");

    // Types without a case here change nothing and give an event without a place.
    default: return {};
  }
}

}  // namespace bw

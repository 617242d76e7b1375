/*
 * Plays the game in a loop of waiting and moving. PlayOn calls AwaitMove, which answers messages
 * and plays encounters until the hero may move or is dead, and then TakeTurn, which asks the
 * planner for a plan and carries it out with clicks and keys. Whatever an entered place starts is
 * not handled where it was clicked but by the next AwaitMove, so actions that may open something
 * are followed by one. The year tells whether the turn still goes on.
 */
#include "playtest/bot/bot.h"

#include "characters/controllers/character_controller.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/event_sequence.h"
#include "encounters/event_view.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "hud/action_bar.h"
#include "hud/building/build_bar.h"
#include "hud/sidebar/items_on_node_view.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "places/improvements/town_improvement.h"
#include "places/shops/shop.h"
#include "places/towns/town.h"
#include "places/travel/linked_place.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/invariants.h"
#include "playtest/bot/tutorial_player.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kTurnsBetweenReloads = 7;
constexpr std::string_view kAutoFlipButton = "Auto Flip";

GameManager& Game() { return GameManager::Instance(); }
Node& Here() { return *ThePlayer().HostNode(); }

// Null also while a sequence is running but takes no input yet. PlayEncounter relies on this to
// see that its choice has been accepted.
EventSequence* InteractableEncounter() {
  EventSequence* encounter = Game().GetEventView().GetCurrentSequence();
  return encounter && encounter->Interactable() ? encounter : nullptr;
}

std::string_view NameOf(const EquipmentPtr& item) { return item ? EnumName(item->Type()) : "nothing"; }

std::string Place(const Node* node) {
  if (!node) return "nowhere";
  return fmt::format("{} {} {}", node->HostWorldArea()->Kind(), node->Type(),
                     node->WorldAreaCoords().ToString());
}

Key KeyFor(Direction direction) {
  // Indexed by the integer value of Direction, so the keys must keep that enum's order.
  constexpr Key kKeys[] = {Key::Space, Key::Left, Key::Up, Key::Right, Key::Down};
  return kKeys[ToInt(direction)];
}

}  // namespace

void Bot::Play() {
  EnterSlot();
  if (_options.tutorial) TutorialPlayer(_driver).Play();
  PlayOn();
}

void Bot::PlayOn() {
  _tally.Watch();
  while (AwaitMove()) {
    CheckInvariants();
    TurnBegan.Raise();
    // An empty `turns` equals no number, so it sets no limit. The test comes after TurnBegan, so
    // that a problem its handlers report ends the run before another move.
    if (!_driver.Problems().empty() || _tally.Turns() == _options.turns) return;
    _tally.NoteTurn();
    // The generation counts only when no number of turns was given, even if that number is 0.
    if (_tally.Generation() >= _options.generations && !_options.turns) return;
    if (_options.reload && _tally.Turns() % kTurnsBetweenReloads == 0) Reload();
    TakeTurn();
  }
  // Reached only when AwaitMove reports a death. The returns inside the loop leave this false.
  _died = true;
  _driver.WaitUntil("the game-over screen", [] { return Driver::FindReachable("Share") != nullptr; });
}

void Bot::EnterSlot() {
  _driver.Click("Tap to Start");
  _driver.Click("Play 0");
  // The number is an index into the box's buttons, as in AnswerMessage.
  if (MessageBox::IsOpenAndBlocking()) _driver.Answer(_options.tutorial ? 2 : 1);
  _driver.WaitUntil("the game scene", GameManager::Exists);
}

void Bot::Reload() {
  const auto whereabouts = [] {
    return std::tuple(Game().CurrentYear(), ThePlayer().Name(), ThePlayer().Position());
  };
  const auto before = whereabouts();
  _driver.Click("icons/pause");
  _driver.Click("Exit To Menu");
  EnterSlot();
  // Compared before AwaitMove, which may answer messages or play encounters and so change what is
  // compared.
  if (whereabouts() != before)
    throw PlaytestFailure("The game that was loaded is not the one that was left.");
  _tally.Watch();
  AwaitMove();
}

// Settles one thing a round and then looks again, since an answer or a fight can lead straight to
// the next message. Calling it while a move is already awaited returns at once.
bool Bot::AwaitMove() {
  for (;;) {
    Widget* autoFlip = nullptr;
    // The condition also leaves its finding in autoFlip. A button that cannot be pressed yet is
    // dropped again, so the pointer is set only when the wait ended because of it.
    _driver.WaitUntil("something for the player to do", [&] {
      if (ThePlayer().Dead() || Game().WaitingForPlayerMove() || MessageBox::IsOpenAndBlocking()) return true;
      if (!Game().GetEventView().Active()) return false;
      autoFlip = Driver::FindReachable(kAutoFlipButton);
      if (autoFlip && !static_cast<Control*>(autoFlip)->Interactable()) autoFlip = nullptr;
      return autoFlip || InteractableEncounter();
    });
    if (ThePlayer().Dead()) return false;
    if (Game().WaitingForPlayerMove()) return true;

    if (MessageBox::IsOpenAndBlocking()) {
      AnswerMessage();
    } else if (autoFlip) {
      _driver.Click(*autoFlip);
    } else {
      // With death, a move, a message and the button ruled out, an interactable encounter is the
      // one reason left for the wait to have ended, so the pointer is not null.
      PlayEncounter(*InteractableEncounter());
    }
  }
}

void Bot::TakeTurn() {
  constexpr int kMostVisits = 12;
  const int year = Game().CurrentYear();
  // False once the hero is dead or the year has changed. TakeTurn then stops, and PlayOn starts
  // afresh with a new check and a new plan.
  const auto turnGoesOn = [&] { return AwaitMove() && Game().CurrentYear() == year; };
  PickUpItem();
  if (!turnGoesOn()) return;
  Planner::Plan plan = _planner.Decide();
  // The plan is made again after each visit, because a purchase changes what is worth doing. The
  // limit matters for places entered on a whim, which could otherwise be chosen over and over
  // within one year.
  for (int visits = 0; visits < kMostVisits && WantsToEnter(plan); ++visits) {
    Enter();
    if (!turnGoesOn()) return;
    plan = _planner.Decide();
  }

  // At the courting target a planned building comes before the wedding. With nothing to build, the
  // click on Enter ends the turn here, and Court makes the choice when AwaitMove meets the
  // encounter.
  const bool arrived = plan.courting && plan.target == &Here();
  if (arrived && !plan.build) return _driver.Click("Enter");
  if (const auto build = arrived ? plan.build : _planner.Appraise().BuildAt(Here());
      build && Game().GetBuildBar().GetSlidingPanel().Open()) {
    Build(*build);
    if (!turnGoesOn()) return;
    plan = _planner.Decide();
  }
  const Player& hero = ThePlayer();
  Log::Info("Bot: {} years left, strength {}, fame {}, gold {}, holds {} and {}, on {}, {} {}",
            hero.Life().RemainingLife(), hero.Strength(), hero.Fame(), hero.Money(), NameOf(hero.Item1()),
            NameOf(hero.Item2()), Place(&Here()), plan.courting ? "courting at" : "off to",
            Place(plan.target));
  Step(plan.step);
}

void Bot::Step(Direction direction) {
  // With nothing to go for, any step will do; staying may be what is not allowed.
  const auto isAllowed = [](Direction way) { return ThePlayer().Controller().CanMoveInDiection(way); };
  if (!isAllowed(direction)) {
    const auto* way = std::ranges::find_if(kEnumValues<Direction>, isAllowed);
    if (way == kEnumValues<Direction>.end()) throw PlaytestFailure("The hero can neither move nor stay.");
    direction = *way;
  }
  const Node& target = *Here().HostWorldArea()->GetNodeAt(Here().WorldAreaCoords() + direction);
  _driver.Wait(0.3F);  // For the bars to slide, and the camera to catch up.
  const Vec2 point = CanvasPosition(target.Object());
  // A node outside the canvas or beneath a part of the interface cannot be clicked, so the key is
  // used then, on mobile too. Otherwise the dice choose, which exercises both kinds of input.
  const bool inView = kCanvasRect.Contains(point) && !Interface::HitTest(point);
  if (inView && (_driver.Options().mobile || _dice.Chance(0.5F))) {
    _driver.Click(target);
  } else {
    _driver.Press(KeyFor(direction));
  }
}

void Bot::PickUpItem() {
  int place = 0;
  for (const LootHost* host : Here().LootHosts()) {
    const auto* item = dynamic_cast<Equipment*>(host->GetLoot().get());
    // The count goes up before traits are skipped, because they take a numbered button as well:
    // with a trait first and a sword second, the sword is Ground2. Loot that is not equipment
    // takes no number.
    if (!item || ++place > ItemsOnNodeView::kMaxItemsOnGround || item->IsTrait()) continue;
    const Swap swap = BestSwap(*item);
    if (swap.gain < 1) continue;
    EmptyHand(swap.hand);
    return _driver.Click("Ground" + std::to_string(place));
  }
}

bool Bot::WantsToEnter(const Planner::Plan& plan) {
  constexpr float kCuriosity = 0.3F;
  // An airship may land anywhere.
  constexpr float kYearsForATrip = 40;
  // After a ride the button stays away for the rest of the year.
  if (!Game().GetActionBar().GetSlidingPanel().Open() || dynamic_cast<Town*>(&Here())) return false;
  const Appraisal appraisal = _planner.Appraise();
  if (appraisal.ShouldInvestAt(Here())) return true;
  // Asked before the general shop test, so that a trader is visited by chance and not for a good
  // offer.
  if (Here().Type() == NodeType::TraderShop) return _dice.Chance(kCuriosity);
  if (const auto* shop = dynamic_cast<Shop*>(&Here())) return appraisal.BestOffer(*shop).has_value();
  const bool travels = Here().Type() == NodeType::Lair || dynamic_cast<LinkedPlace*>(&Here());
  return travels && (!plan.target || appraisal.GetMeans().spareYears > kYearsForATrip) &&
         _dice.Chance(kCuriosity);
}

void Bot::Enter() {
  // For the bank's coins to arrive: it takes no deposit meanwhile.
  constexpr float kDepositTime = 1.5F;
  const NodeType type = Here().Type();
  if (const auto* shop = dynamic_cast<Shop*>(&Here()); shop && type != NodeType::TraderShop) {
    // Relies on WantsToEnter having just found an offer; without one there would be nothing to
    // dereference. The hand is emptied out here, before the encounter opens.
    const LootPtr& wares = shop->Offers()[*_planner.Appraise().BestOffer(*shop)].item;
    if (const auto* item = dynamic_cast<Equipment*>(wares.get())) EmptyHand(BestSwap(*item).hand);
  }
  _traded = false;
  _tally.Count("entered", EnumName(type));
  _driver.Click("Enter");
  if (type == NodeType::Bank) _driver.Wait(kDepositTime);
}

void Bot::Build(NodeType type) {
  const auto& offered = Here().GetTownImprovement()->BuildsInto();
  // The digit is the building's place in the list: the second of those offered is Digit2. The type
  // must be in the list, or the key would be one past the last.
  const auto key =
      static_cast<Key>(ToInt(Key::Digit1) + (std::ranges::find(offered, type) - offered.begin()));
  _tally.Count("built", EnumName(type));
  if (_driver.Options().mobile || _dice.Chance(0.5F))
    return _driver.Click("Build " + std::string(EnumName(type)));
  _driver.Press(key);
}

void Bot::EmptyHand(std::optional<int> hand) {
  if (hand) _driver.Click(*hand == 0 ? "Item1" : "Item2");
}

void Bot::AnswerMessage() { _driver.Answer(_dice.Index(MessageBox::Current().buttonText)); }

// Every type other than combat and town goes to Trade, which takes the hero's node to be a shop.
void Bot::PlayEncounter(EventSequence& encounter) {
  switch (encounter.Type()) {
    case EventType::Combat: Fight(encounter); break;
    case EventType::Town: Court(); break;
    default: Trade(); break;
  }
  // Without this wait AwaitMove could find the same encounter still open and play it twice.
  _driver.WaitUntil("the encounter to go on", [] { return !InteractableEncounter(); }, 10);
}

void Bot::Fight(EventSequence& encounter) {
  auto fighters = encounter.Stage().Object().GetAllInChildren<Character>();
  std::erase(fighters, &ThePlayer());
  // Needs at least one character on the stage besides the hero. The first one alone decides
  // between attack and flight.
  const Character& enemy = *fighters.front();
  _tally.Count("fought", enemy.IsBoss() ? EnumName(enemy.BossClass()) : EnumName(enemy.GetCharacterType()));
  _driver.Click(_planner.Appraise().ShouldAttack(enemy) ? "Attack" : "ExitSign");
}

void Bot::Court() {
  const auto stand = BestWillingMate(static_cast<Town&>(Here()));
  if (!stand) return _driver.Click("ExitSign");
  // Stands count from 0 and the options from 1, so stand 0 is Option1.
  Choose("Option" + std::to_string(*stand + 1));
}

void Bot::Trade() {
  const auto& shop = static_cast<Shop&>(Here());
  // The exchange marks the visit as used whether or not a deal follows, so a second call in the
  // same visit always leaves.
  const auto offer = std::exchange(_traded, true) ? std::nullopt : _planner.Appraise().BestOffer(shop);
  if (!offer || ThePlayer().GetAvailableLootIndex(shop.Offers()[*offer].item) < 0)
    return _driver.Click("ExitSign");
  _tally.Count("traded", EnumName(shop.Type()));
  Choose("Offer" + std::to_string(*offer + 1));
}

// The first click selects, unless the option already is selected, and the next one decides.
void Bot::Choose(const std::string& option) {
  // The encounter is looked at again before the second click, in case the first one has already
  // decided.
  for (int clicks = 0; clicks < 2 && InteractableEncounter(); ++clicks) _driver.Click(option);
}

}  // namespace bw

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
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "places/improvements/town_improvement.h"
#include "places/shops/shop.h"
#include "places/towns/town.h"
#include "playtest/bot/appraisal.h"
#include "playtest/bot/invariants.h"
#include "playtest/bot/tutorial_player.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kTurnsBetweenReloads = 7;
// From here on the hero keeps their gold, which a mate may ask to see.
constexpr int kThriftyYears = 30;
constexpr std::string_view kAutoFlipButton = "Auto Flip";

GameManager& Game() { return GameManager::Instance(); }
Node& Here() { return *ThePlayer().HostNode(); }

EventSequence* InteractableEncounter() {
  EventSequence* encounter = Game().GetEventView().GetCurrentSequence();
  return encounter && encounter->Interactable() ? encounter : nullptr;
}

Key KeyFor(Direction direction) {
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
    if (!_driver.Problems().empty() || _tally.Turns() == _options.turns) return;
    _tally.NoteTurn();
    if (_tally.Generation() >= _options.generations && !_options.turns) return;
    if (_options.reload && _tally.Turns() % kTurnsBetweenReloads == 0) Reload();
    TakeTurn();
  }
  _died = true;
  _driver.WaitUntil("the game-over screen", [] { return Driver::FindReachable("Share") != nullptr; });
}

void Bot::EnterSlot() {
  _driver.Click("Tap to Start");
  _driver.Click("Play 0");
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
  if (whereabouts() != before)
    throw PlaytestFailure("The game that was loaded is not the one that was left.");
  _tally.Watch();
  AwaitMove();
}

bool Bot::AwaitMove() {
  for (;;) {
    Widget* autoFlip = nullptr;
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
      PlayEncounter(*InteractableEncounter());
    }
  }
}

void Bot::TakeTurn() {
  const int year = Game().CurrentYear();
  for (const auto deed : {&Bot::PickUpItem, &Bot::UsePlace, &Bot::Build}) {
    (this->*deed)();
    if (!AwaitMove() || Game().CurrentYear() != year) return;
  }
  const Planner::Plan plan = _planner.Decide();
  Log::Info("Bot: {} years left, strength {}, fame {}, gold {}, on {} at {}, {} {}",
            ThePlayer().Life().RemainingLife(), ThePlayer().Strength(), ThePlayer().Fame(),
            ThePlayer().Money(), Here().Type(), Here().WorldAreaCoords().ToString(),
            plan.courting ? "courting" : "going", plan.step);
  if (plan.courting && plan.step == Direction::None) return _driver.Click("Enter");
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
  const bool inView = kCanvasRect.Contains(point) && !Interface::HitTest(point);
  if (inView && (_driver.Options().mobile || _dice.Chance(0.5F))) {
    _driver.Click(target);
  } else {
    _driver.Press(KeyFor(direction));
  }
}

void Bot::UsePlace() {
  if (!Here().Enterable() || ThePlayer().Life().RemainingLife() < kThriftyYears) return;
  if (const auto* shop = dynamic_cast<Shop*>(&Here())) {
    if (!BestOffer(*shop)) return;
    if (const auto slot = ItemToGiveUp()) _driver.Click(*slot == 0 ? "Item1" : "Item2");
  } else if (dynamic_cast<Town*>(&Here()) || !_dice.Chance(0.25F)) {
    return;
  }
  _tally.Count("entered", EnumName(Here().Type()));
  _driver.Click("Enter");
}

void Bot::PickUpItem() {
  const auto slot = ItemToGiveUp();
  const float given = slot ? WorthOf(*slot == 0 ? ThePlayer().Item1() : ThePlayer().Item2()) : 0;
  int place = 0;
  for (const LootHost* host : Here().LootHosts()) {
    if (!dynamic_cast<Equipment*>(host->GetLoot().get()) || ++place > 2 || WorthOf(host->GetLoot()) <= given)
      continue;
    if (slot) _driver.Click(*slot == 0 ? "Item1" : "Item2");
    return _driver.Click("Ground" + std::to_string(place));
  }
}

void Bot::Build() {
  const auto builds = UsefulBuilds(Here());
  if (builds.empty() || ThePlayer().Life().RemainingLife() < kThriftyYears) return;
  const NodeType choice = _dice.Pick(builds);
  const auto& offered = Here().GetTownImprovement()->BuildsInto();
  _tally.Count("built", EnumName(choice));
  if (_driver.Options().mobile || _dice.Chance(0.5F))
    return _driver.Click("Build " + std::string(EnumName(choice)));
  _driver.Press(
      static_cast<Key>(ToInt(Key::Digit1) + (std::ranges::find(offered, choice) - offered.begin())));
}

void Bot::AnswerMessage() { _driver.Answer(_dice.Index(MessageBox::Current().buttonText)); }

void Bot::PlayEncounter(EventSequence& encounter) {
  switch (encounter.Type()) {
    case EventType::Combat: Fight(encounter); break;
    case EventType::Town: Court(); break;
    default: Trade(); break;
  }
  _driver.WaitUntil("the encounter to go on", [] { return !InteractableEncounter(); }, 10);
}

void Bot::Fight(EventSequence& encounter) {
  constexpr float kWorthTrying = 0.4F;
  auto fighters = encounter.Stage().Object().GetAllInChildren<Character>();
  std::erase(fighters, &ThePlayer());
  const Character& enemy = *fighters.front();
  _tally.Count("fought", enemy.IsBoss() ? EnumName(enemy.BossClass()) : EnumName(enemy.GetCharacterType()));
  const bool affordable = ThePlayer().Life().RemainingLife() > 2 * enemy.Damage() + 10;
  _driver.Click(WinChance(enemy) >= kWorthTrying && affordable ? "Attack" : "ExitSign");
}

void Bot::Court() {
  const auto stand = BestWillingMate(static_cast<Town&>(Here()));
  if (!stand) return _driver.Click("ExitSign");
  Choose("Option" + std::to_string(*stand + 1));
}

void Bot::Trade() {
  const auto offer = BestOffer(static_cast<Shop&>(Here()));
  if (!offer) return _driver.Click("ExitSign");
  _tally.Count("entered", "purchase");
  Choose("Offer" + std::to_string(*offer + 1));
}

// The first click selects, unless the option already is selected, and the next one decides.
void Bot::Choose(const std::string& option) {
  for (int clicks = 0; clicks < 2 && InteractableEncounter(); ++clicks) _driver.Click(option);
}

}  // namespace bw

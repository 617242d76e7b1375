#pragma once

#include <optional>

#include "engine/base/dice.h"
#include "playtest/bot/planner.h"
#include "playtest/bot/tally.h"
#include "playtest/driver.h"

namespace bw {

class EventSequence;

struct BotOptions {
  // It stops when this generation begins...
  int generations = 10;
  // ...or after this many moves.
  std::optional<int> turns;
  bool tutorial = false;
  // Leaves to the menu and loads the game again every few turns.
  bool reload = false;
};

// Plays slot 0 sensibly, through the driver's pointer and keys alone: explores, fights, shops, builds,
// delivers, and finds a mate in time.
class Bot {
 public:
  Bot(Driver& driver, const BotOptions& options)
      : _driver(driver), _options(options), _dice(driver.Options().seed), _planner(driver.Options().seed) {}

  // From the title screen until the goal or the hero's death.
  void Play();
  // The same, for a game that is already running.
  void PlayOn();

  bool Died() const { return _died; }
  const Tally& GetTally() const { return _tally; }

  // Raised whenever the game waits for a move, before the bot makes it.
  Event<> TurnBegan;

 private:
  void EnterSlot();
  void Reload();
  // Deals with messages and encounters. False when the hero has died.
  bool AwaitMove();
  void TakeTurn();
  void Step(Direction direction);

  void PickUpItem();
  bool WantsToEnter(const Planner::Plan& plan);
  void Enter();
  void Build(NodeType type);
  void EmptyHand(std::optional<int> hand);

  void AnswerMessage();
  void PlayEncounter(EventSequence& encounter);
  void Fight(EventSequence& encounter);
  void Court();
  void Trade();
  void Choose(const std::string& option);

  Driver& _driver;
  BotOptions _options;
  // Its own, so that its whims take nothing from the game's dice.
  Dice _dice;
  Planner _planner;
  Tally _tally;
  // One deal a visit, so that each is weighed against what the last one left.
  bool _traded = false;
  bool _died = false;
};

}  // namespace bw

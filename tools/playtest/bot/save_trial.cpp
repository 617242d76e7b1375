/*
 * Drives a game through a fixed course with the given bytes: menu, load, turns by the bot, visits
 * by teleport, a change of generation, and a save that is loaded back. Failures leave as
 * exceptions, while the return value just tells whether the first load succeeded.
 */
#include "playtest/bot/save_trial.h"

#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "hud/sidebar/sidebar.h"
#include "playtest/bot/bot.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kTrialTurns = 1;
constexpr int kTrialVisits = 8;

void ShowInMenu(Driver& driver, std::string_view bytes) {
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(0), bytes);
  WriteFileAtomically(SaveLoadManager::DataPath(), bytes);
  Scene::Load(kMenuScene);
  driver.Frames(2);
  driver.Click("Tap to Start");
}

// False when the hero has died.
bool PlaySomeTurns(Driver& driver) {
  // A game may warn of what it was given, so long as it goes on.
  driver.Problems().clear();
  Bot bot(driver, {.turns = kTrialTurns});
  bot.PlayOn();
  return !bot.Died();
}

// Those that the hero could step on and where something may happen.
std::vector<Node*> Sights() {
  std::vector<Node*> sights;
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) {
    std::ranges::copy_if(area->Nodes(), std::back_inserter(sights), [](Node* node) {
      // Empty and forest cells count just when someone stands on them.
      const bool plain = node->Type() == NodeType::Empty || node->Type() == NodeType::Forest;
      return (!plain || !node->Characters().empty()) && node->CharacterCanMoveTo(&ThePlayer());
    });
  }
  return sights;
}

void Visit(Driver& driver, Node& place) {
  driver.Teleport(place);
  driver.Press(place.Enterable() ? Key::Enter : Key::Space);
}

}  // namespace

bool PutSaveOnTrial(std::string_view bytes) {
  Driver driver;
  ShowInMenu(driver, bytes);
  if (!driver.TryLoad(bytes)) {
    driver.Frames(2);
    if (Scene::Index() != kMenuScene || ReadFile(SaveLoadManager::SaveSlotPath(0)) != bytes)
      throw PlaytestFailure("A refused slot must lead back to the menu and stay as it was.");
    return false;
  }

  // A hero's death is a fair end: the slot did load, so the trial stops early with true.
  if (!PlaySomeTurns(driver)) return true;
  // Shows each sight in the sidebar, since the eight visits are drawn at random, may repeat, and
  // can leave many out.
  for (Node* place : Sights()) GameManager::Instance().GetSidebar().SetTargetNode(place);
  // Seeded from the bytes, not from a clock, so that the draws depend on the save under trial.
  Dice dice(std::hash<std::string_view>()(bytes));
  for (int visit = 0; visit < kTrialVisits; ++visit) {
    // Sights are gathered anew, as the turns in between can move characters.
    Visit(driver, *dice.Pick(Sights()));
    if (!PlaySomeTurns(driver)) return true;
  }
  GameManager::Instance().AdvanceGeneration();
  if (!PlaySomeTurns(driver)) return true;

  if (!driver.TryLoad(SaveLoadManager::SaveToBytes(GameManager::Instance())))
    throw PlaytestFailure("The game refuses what it saved itself: " + driver.Problems().back());
  return true;
}

}  // namespace bw

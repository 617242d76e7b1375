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

constexpr int kTrialTurns = 2;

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

void InspectEveryPlace() {
  GameManager& game = GameManager::Instance();
  for (const WorldArea* area : game.GetWorld().WorldAreas()) {
    for (Node* node : area->Nodes()) {
      if (node->Enterable() || !node->Characters().empty()) game.GetSidebar().SetTargetNode(node);
    }
  }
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

  if (!PlaySomeTurns(driver)) return true;
  InspectEveryPlace();
  GameManager::Instance().AdvanceGeneration();
  if (!PlaySomeTurns(driver)) return true;

  if (!driver.TryLoad(SaveLoadManager::SaveToBytes(GameManager::Instance())))
    throw PlaytestFailure("The game refuses what it saved itself: " + driver.Problems().back());
  return true;
}

}  // namespace bw

/*
 * Walks through the menus in the order a player could, with one short game in the middle. That
 * game supplies the save for the slots picture and the death that leads to the game over screen.
 */
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "menus/main_menu.h"
#include "playtest/shots/studio.h"

namespace bw {
namespace {

// The menu is looked up again on each poll, since there may be none while a game is running or
// loading.
void ShootState(Studio& studio, MenuState state, std::string_view name) {
  studio.WaitUntil(name,
                   [&] { return Scene::Find<MainMenu>() && Scene::Find<MainMenu>()->State() == state; });
  studio.Wait(1);
  studio.Shoot(name);
}

const ShotSeries kMenu("menu", [](Studio& studio) {
  ShootState(studio, MenuState::Title, "title");
  studio.Click("Tap to Start");
  studio.Click("Play 0");
  studio.Wait(0.5F);
  studio.Shoot("tutorial_question");
  studio.Answer(1);
  studio.Wait(0.5F);
  studio.Shoot("loading");

  studio.Settle();
  // Copied once the new game has settled and before the player dies, so slot 1 keeps a living
  // game. copy_file throws if slot 1 already has a file, so the series needs an empty one.
  std::filesystem::copy_file(SaveLoadManager::SaveSlotPath(0), SaveLoadManager::SaveSlotPath(1));
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(2), "?");
  studio.Press(Key::Escape);
  studio.Wait(0.5F);
  studio.Shoot("pause");
  studio.Click("Resume");
  ThePlayer().Life().SetLifespan(0);
  ShootState(studio, MenuState::GameOver, "game_over");
  studio.Click("Back");
  ShootState(studio, MenuState::Menu, "slots");

  studio.Click("icons/options");
  ShootState(studio, MenuState::Settings, "options");
  studio.Click("Language");
  ShootState(studio, MenuState::Languages, "languages");
  studio.Click("Back");
  studio.Click("Credits");
  ShootState(studio, MenuState::Credits, "credits");
  studio.Press(Key::Enter);
  studio.Shoot("credits_libraries");
});

}  // namespace
}  // namespace bw

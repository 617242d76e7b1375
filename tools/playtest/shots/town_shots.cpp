/*
 * Pictures building, the tech tree and the approach of doom. Each script moves its game ahead by
 * setting generation, money or year directly, then uses the interface or the action queue to bring
 * up what is to be seen. Quiet periods in between keep old toasts out of the pictures.
 */
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "hud/building/build_bar.h"
#include "hud/building/tech_tree_window.h"
#include "places/events/special_event_manager.h"
#include "places/towns/doom_tower.h"
#include "playtest/shots/studio.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/toaster.h"
#include "world/world_area.h"

namespace bw {
namespace {

// Long enough for the toasts of a new game to pass.
constexpr float kQuietTime = 10;

// Waits for the toast that comes with a cinematic.
void ShootToast(Studio& studio, std::string_view name) {
  const SlidingPanel& toast = GameManager::Instance().GetToaster().GetSlidingPanel();
  // A toast still open from before would pass for the awaited one, so it has to close first. The
  // short wait after the opening gives the panel time to slide in.
  studio.WaitUntil("the last toast to go", [&] { return !toast.Open(); });
  studio.WaitUntil("a toast", [&] { return toast.Open(); });
  studio.Wait(0.6F);
  studio.Shoot(name);
}

void ShootBuildBar(Studio& studio) {
  studio.StartGame();
  GameManager& game = GameManager::Instance();
  game.SetCurrentGeneration(4);
  ThePlayer().SetMoney(800);
  WorldArea& area = *ThePlayer().HostWorldArea();
  // Coordinates are kept rather than the node, because a bank is placed on this same cell later.
  const Coords cell =
      Studio::NeedFirst(area.FindNodes(NodeType::BuildLocation), "build location").WorldAreaCoords();

  studio.Teleport(*area.GetNodeAt(cell));
  studio.Wait(kQuietTime);
  studio.Shoot("plot");
  studio.Click("Build Farm");
  studio.Wait(1);
  // Brings the build bar up to date with the new farm before the factory is clicked.
  game.RefreshGUI();
  studio.Wait(1);
  studio.Click("Build Factory");
  studio.Hover(Studio::Need(Driver::FindReachable("Build Bank"), "bank's button").CanvasRect().Center());
  studio.Wait(1);
  studio.Shoot("upgrades");
  studio.Hover({0, 0});
  // The bank is placed directly and not through the bar, so the bar has to be closed by hand.
  game.GetBuildBar().GetSlidingPanel().SetOpen(false);
  studio.Teleport(area.PlaceNode(NodeType::Bank, cell, /*initialize=*/true));
  studio.Wait(3);
  studio.Shoot("bank");
}

void ShootBook(Studio& studio) {
  studio.StartGame();
  studio.Wait(kQuietTime);
  GameManager::Instance().SetCurrentGeneration(5);
  GameManager::Instance().GetTechTreeWindow().OpenWindow(TechTreeWindow::kImprovementsPage);
  const std::pair<std::string_view, std::string_view> pages[] = {{"Blueprint Bank", "improvement"},
                                                                 {"Blueprint Stronghold", "locked"},
                                                                 {"Book/Towns", "plain_town"},
                                                                 {"Blueprint DarkCathedral", "crafted_town"}};
  // The order matters: "Book/Towns" turns to the towns before an entry among them is clicked.
  for (const auto& [entry, name] : pages) {
    studio.Click(entry);
    studio.Wait(0.3F);
    studio.Shoot(name);
  }
}

void ShootDoom(Studio& studio) {
  studio.StartGame();
  GameManager& game = GameManager::Instance();
  DoomTower& tower = Studio::Need(game.GetDoomTower(), "doom tower");
  for (const auto& [generations, name] : {std::pair{15, "prophecy"}, {2, "warning"}, {1, "break"}}) {
    // The count is set before the generation handler runs, so that the handler works with 15, 2 or
    // 1 and not with the game's own number.
    tower.SetGenerationsToDoom(generations);
    tower.OnNewGenerationStarted();
    studio.Wait(kQuietTime);
    // Queued only after the quiet time, so that the toast it brings is the next one to open.
    game.AddAction(game.GetSpecialEventManager());
    ShootToast(studio, name);
    studio.Settle();
  }
  while (!game.ExecutingActions()) game.SetCurrentYear(game.CurrentYear() + 1);
  // The loop above moves the year on until the game begins an action by itself, and this toast is
  // expected to come with it.
  ShootToast(studio, "meteors");
}

const ShotSeries kBuildBar("build", ShootBuildBar);
const ShotSeries kBook("book", ShootBook);
const ShotSeries kDoom("doom", ShootDoom);

}  // namespace
}  // namespace bw

/*
 * Carries a game from its opening to its end. OnStart takes a start path: a loaded slot goes
 * straight to the opening, while the tutorial and a new world first pass through StartWorld, which
 * clears away the old world and settles the hero in the new one. The opening fades in and starts
 * the first turn. Later, AdvanceGeneration skips the years between two heroes and leads to the
 * next first turn, and the hero's death saves the game and returns to the menu.
 */
#include "core/game_flow.h"

#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "core/turn/turn_loop.h"
#include "encounters/event_view.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/open_sidebar_button.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "menus/settings_menu.h"
#include "places/events/special_event_manager.h"
#include "places/towns/town.h"
#include "quests/checklist_quest.h"
#include "quests/quest_manager.h"
#include "store/platform.h"
#include "tutorial/tutorial_world.h"
#include "ui_kit/screen_fader.h"
#include "ui_kit/sliding_panel.h"
#include "world/world.h"

namespace bw {
namespace {

constexpr int kStartingGold = 1000;
constexpr int kTutorialGeneration = -1;
constexpr int kYearsBetweenGenerations = 16;
constexpr float kOpeningFadeTime = 1;
constexpr float kGameOverFadeTime = 4;

void ApplySettings(GameManager& game) {
  game.Parts().gameWorld->SetCloudParticlesOn(SettingsMenu::UseCloudParticles());
  ImageEffects& effects = game.GetCameraController().GetCamera().Effects();
  effects.bloom = effects.tiltShift = effects.vignette = effects.vintage = SettingsMenu::UseCameraEffects();
  SettingsMenu::RefreshGraphicsModes();
}

void TakeOffMap(Character& character) {
  // Either host may be null, so a hero who is not on the map yet passes through unchanged.
  if (WorldArea* area = character.HostWorldArea()) area->RemoveCharacter(character);
  if (Node* node = character.HostNode()) node->RemoveCharacter(character);
}

void SettleInTown(Player& player, Town& town) {
  if (Character* owner = town.Owner()) {
    // The old owner leaves its area and node before it is destroyed, so that neither is left
    // holding it.
    TakeOffMap(*owner);
    owner->Object().Destroy();
  }
  town.AddCharacter(player, /*moveCharacter=*/true, /*initialize=*/true);
  player.Object().SetActive(true);
  town.SetOwner(&player);
  player.SetHomeTown(&town);
}

void ShowOpenSidebarButton(bool shown) {
  GameManager::Instance().Parts().openSidebarButton->GetSlidingPanel().SetOpen(shown);
}

}  // namespace

void GameFlow::StartGameWorld() {
  GameManager& game = GameManager::Instance();
  World& world = *game.Parts().gameWorld;
  // The generation is set before StartWorld, which already tells the world that a generation has
  // started.
  game.SetCurrentGeneration(1);
  StartWorld(world);
  world.VisitAllWorldsQuest()->Reset();
}

void GameFlow::AdvanceGeneration() {
  GameManager& game = GameManager::Instance();
  WorldBase& world = game.GetWorld();
  game.SetState(GameState::Advancing);
  world.CloseAll();
  // The calendar jumps in one step, say from 30 to 46, so YearChanged is raised once and not
  // sixteen times.
  game.SetCurrentYear(game.CurrentYear() + kYearsBetweenGenerations);
  game.SetCurrentGeneration(game.CurrentGeneration() + 1);
  if (Platform* platform = Platform::Instance()) {
    platform->Generations = game.CurrentGeneration();
    platform->CheckAchievementConditions();
  }

  // Under the fog every move ends at once.
  for (int year = 0; year < kYearsBetweenGenerations; ++year) {
    // These passes let the world live through the skipped years. The calendar already stands at
    // the last of them and does not move here.
    world.TurnStarted();
    world.MoveCharacters();
  }
  world.OnNewGenerationStarted();
  game.GetQuestManager().OnNewGenerationStarted();

  if (!game.GetEventView().Active()) return FirstTurnOfGeneration();
  // With an encounter open, the first turn waits until the view's active state next changes. The
  // subscription is kept so that StartWorld can cancel it if the world is replaced first.
  _encounterClosed = game.GetEventView().ActiveChanged.Once(this, &GameFlow::FirstTurnOfGeneration);
}

void GameFlow::OnStart() {
  GameManager& game = GameManager::Instance();
  Player& player = game.GetPlayer();
  Log::Info("Saved slot index == {}", GameControl::Instance().SaveSlotIndex);
  game.GetFamePanel().SetTopFamePanelVisibility();
  game.GetFamePanel().FameBinding().SetSource(&player);
  game.GetSidebar().Initialize();
  KeepRunTotals(game);
  game.GetScreenFader().SetColor(kWhite);

  if (!TakeStartPath()) {
    // Nothing of the half-read world may run in the frame that is left.
    game.GetWorld().Object().SetActive(false);
    player.Object().SetActive(false);
    GameControl::Instance().GameLoadFailed = true;
    return Scene::Load(kMenuScene);
  }
  // A failed load has returned by now, so a death can only end a game that has really begun.
  player.Died.Subscribe(this, &GameFlow::OnPlayerDied);
  ApplySettings(game);
  game.Music().FollowHeroLife();
  game.GetFamePanel().SetTopFame(SaveLoadManager::LoadTopFame());
}

bool GameFlow::TakeStartPath() {
  GameManager& game = GameManager::Instance();
  const GameControl& control = GameControl::Instance();
  // In the tutorial the slot is not looked at, even if it holds a save.
  if (!control.Tutorial && SaveLoadManager::SaveFileExists(control.SaveSlotIndex)) {
    if (!SaveLoadManager::Load(game, control.SaveSlotIndex)) return false;
    // A loaded game skips StartWorld, and with it the starting gold, the choice of a town and the
    // reset of the calendar.
    Restart(_opening, DoGameStart());
    return true;
  }

  // The hero must be made before the world starts, since StartWorld reads its age and settles it
  // in a town.
  CharacterFactory::RanomizeCharacter(game.GetPlayer(), CharacterType::All);
  control.Tutorial ? StartTutorial() : StartGameWorld();
  return true;
}

void GameFlow::StartTutorial() {
  GameManager::Instance().SetCurrentGeneration(kTutorialGeneration);
  TutorialWorld& world = BuildTutorialWorld(Scene::Root());
  world.SetCloudParticlesOn(SettingsMenu::UseCloudParticles());
  StartWorld(world);
  // This comes after StartWorld, which has first put the hero in a town like in any other world.
  world.PutHeroOnStart();
}

void GameFlow::StartWorld(WorldBase& world) {
  GameManager& game = GameManager::Instance();
  Player& player = game.GetPlayer();
  // The tutorial may end at any point of a turn. From here to the first turn nothing acts or moves.
  _encounterClosed.Cancel();
  _turns.Abandon();
  // What is still on its way to the hero was won in the old world, and the new one's first save must hold it.
  game.HudCalloutHost().LandAll();
  game.SetState(GameState::Initializing);
  // GetWorld still gives the old world, as SetWorld comes later. When a new game starts without
  // the tutorial, both are the same world, which is switched off here and on again below.
  game.GetWorld().Object().SetActive(false);
  TakeOffMap(player);
  // Each world is a game of its own: the real one counts nothing of the tutorial's. The hero keeps its age.
  const int age = player.Life().Age();
  game.ResetYearAndTotals();
  // With the year back at 0, a hero aged 20 gets the birth year -20. The age has to be read before
  // the reset.
  player.Life().SetBirthYear(-age);

  game.SetWorld(world);
  game.GetQuestManager().Clear();
  world.Object().SetActive(true);
  world.Generate();
  world.CloseAll();

  // Generate must have left at least one area, because front() may not be called on an empty list.
  SettleInTown(player, *Dice::Game().Pick(world.WorldAreas().front()->Towns()));
  player.ReceiveLoot(LootFactory::Create(StatBonusType::Money, kStartingGold));
  for (WorldArea* area : world.WorldAreas()) game.GetQuestManager().AddQuests(area->Quests(), area);
  game.Music().CheckWorldMusic();
  world.OnNewGenerationStarted();
  game.GetFamePanel().SetTopFamePanelVisibility();
  game.YearChanged.Raise(game.CurrentYear());
  // Whatever the steps above have queued is dropped, so that the first turn starts with none of it
  // waiting.
  _turns.DropWaitingActions();
  Restart(_opening, DoGameStart());
}

Routine GameFlow::DoGameStart() {
  GameManager& game = GameManager::Instance();
  game.RefreshGUI();
  // The jump is made without easing and the screen is set to white, so the view is in place before
  // the fade reveals it.
  game.GetCameraController().JumpTo(ThePlayer().Position());
  game.GetScreenFader().SetColor(kWhite);
  co_await game.GetScreenFader().FadeTo(kWhite.WithAlpha(0), kOpeningFadeTime);

  ShowOpenSidebarButton(true);
  // The hero must be on the map by now, because the area is used without a check.
  game.PlayerHostWorldArea()->OnDiscovered();
  _turns.StartTurn();
}

void GameFlow::FirstTurnOfGeneration() {
  GameManager& game = GameManager::Instance();
  game.GetFamePanel().SetTopFamePanelVisibility();
  // The special events are queued before the turn starts. Only AdvanceGeneration leads here, so a
  // world's opening turn does not queue them this way.
  if (!GameControl::Instance().Tutorial) game.AddAction(game.GetSpecialEventManager(), kUrgentPriority);
  _turns.StartTurn();
}

void GameFlow::OnPlayerDied() {
  GameManager& game = GameManager::Instance();
  _turns.DropWaitingActions();
  Log::Info("Player lifespan depleted: Game Over");
  // This state is final, and the refresh that it causes closes the panels and stops the inputs.
  // The button that opens the sidebar is not part of that refresh and is hidden separately.
  game.SetState(GameState::GameOver);
  ShowOpenSidebarButton(false);
  if (Platform* platform = Platform::Instance()) platform->ReportFinalFame(ThePlayer().Fame());
  // Also in the tutorial: the menu reads the hero and the totals from the slot.
  SaveLoadManager::Save(game, GameControl::Instance().SaveSlotIndex);
  StartRoutine(DoGameOver());
}

Routine GameFlow::DoGameOver() {
  co_await GameManager::Instance().GetScreenFader().FadeTo(kWhite, kGameOverFadeTime);
  // The flag is set before the menu is loaded, so that the menu finds it there.
  GameControl::Instance().MenuGameOver = true;
  Scene::Load(kMenuScene);
}

}  // namespace bw

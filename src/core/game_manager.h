#pragma once

#include "core/audio/game_music.h"
#include "core/game_parts.h"
#include "core/run_totals.h"
#include "core/turn/actionable.h"
#include "engine/base/enum.h"

namespace bw {

class DoomTower;
class Node;
class WorldArea;
class WorldBase;

BW_ENUM(GameState, Initializing, TurnStarting, WaitingForPlayer, Advancing, GameOver)

// The front desk of the game scene: everything reaches the hero, the world, the camera and the panels through
// it. It keeps the state of the game and its calendar, and decides which panels and inputs are live. The
// turns are the TurnLoop's, the beginning and the end GameFlow's, the music GameMusic's.
class GameManager : public Component {
 public:
  GameManager() { _instance = this; }
  ~GameManager() override;

  // False in the menu, and once the game scene is being torn down.
  static bool Exists() { return _instance && !_instance->IsDestroyed(); }
  static GameManager& Instance() { return *_instance; }

  // For the scene's assembly, before anything is created.
  void SetParts(const GameParts& parts) { _parts = parts; }
  const GameParts& Parts() const { return _parts; }

  // The hero's object is the same through all generations.
  Player& GetPlayer() const { return *_parts.player; }
  // Null until the hero is put on the map.
  WorldArea* PlayerHostWorldArea() const;
  // The game world or, while the tutorial runs, the tutorial's.
  WorldBase& GetWorld() const;
  void SetWorld(WorldBase& world) { _world = &world; }
  DoomTower* GetDoomTower() const { return _doomTower; }
  void SetDoomTower(DoomTower* tower) { _doomTower = tower; }

  CameraController& GetCameraController() const { return *_parts.cameraController; }
  QuestManager& GetQuestManager() const { return *_parts.questManager; }
  SpecialEventManager& GetSpecialEventManager() const { return *_parts.specialEventManager; }
  EventView& GetEventView() const { return *_parts.eventView; }
  Sidebar& GetSidebar() const { return *_parts.sidebar; }
  FamePanel& GetFamePanel() const { return *_parts.famePanel; }
  ActionBar& GetActionBar() const { return *_parts.actionBar; }
  BuildBar& GetBuildBar() const { return *_parts.buildBar; }
  QuestsWindow& GetQuestsWindow() const { return *_parts.questsWindow; }
  TechTreeWindow& GetTechTreeWindow() const { return *_parts.techTreeWindow; }
  PauseMenu& GetPauseMenu() const { return *_parts.pauseMenu; }
  Toaster& GetToaster() const { return *_parts.toaster; }
  ScreenFader& GetScreenFader() const { return *_parts.screenFader; }
  CalloutHost& WorldCalloutHost() const { return *_parts.worldCalloutHost; }
  CalloutHost& HudCalloutHost() const { return *_parts.hudCalloutHost; }
  Canvas& HudCanvas() const { return *_parts.hudCanvas; }
  Canvas& WorldCanvas() const { return *_parts.worldCanvas; }

  // One turn is one year.
  int CurrentYear() const { return _currentYear; }
  void SetCurrentYear(int year);
  Event<int> YearChanged;
  // From 1; the tutorial's are -1 and 0.
  int CurrentGeneration() const { return _currentGeneration; }
  void SetCurrentGeneration(int generation) { _currentGeneration = generation; }
  RunTotals& Totals() { return _totals; }
  const RunTotals& Totals() const { return _totals; }
  // Year 0 and no totals, as a world begins. Quietly: the world's start raises YearChanged once it stands.
  void ResetYearAndTotals() {
    _currentYear = 0;
    _totals = {};
  }

  GameState State() const { return _state; }
  // GameOver is never left.
  void SetState(GameState state);
  bool ExecutingActions() const;
  // Whether the player may move now: nothing acts, and no window, encounter, message or menu is in the way.
  bool WaitingForPlayerMove() const;

  // Queues an action at kNormalPriority or kUrgentPriority. It starts at once if the game waits for a move.
  void AddAction(IActionable& actionable, int priority = kNormalPriority);
  void OnNodeClicked(Node* node);
  void OnEnterButtonClicked();

  // Generates the real world and begins its first generation.
  void StartGameWorld();
  // Lets sixteen years go by. The child's first turn starts when the open encounter closes.
  void AdvanceGeneration();

  // Opens and closes the panels and the inputs to suit the state of the game.
  void RefreshGUI();
  // Closes the sidebar and the fame panel, until the next refresh.
  void ClosePanels();

  // Whether the camera stays on the middle of the hero's area in place of following the hero.
  bool FixedCamera() const { return _fixedCamera; }
  void SetFixedCamera(bool fixed);

  // While a step of the tutorial runs, the fame panel and the bars are hidden and the keys do nothing.
  bool TutorialBusy() const { return _tutorialBusy; }
  void SetTutorialBusy(bool busy);
  // While there is one, it is the only node to which the player may move.
  Node* ForcedPlayerTarget() const;
  void SetForcedPlayerTarget(Node* node);

  GameMusic& Music() const { return *_parts.music; }
  void ChangeMusicToTheme(MusicChangeType type) { Music().ChangeMusicToTheme(type); }
  RoutineHandle FadeMusic(float duration, FadeDirection direction) {
    return Music().Fade(duration, direction);
  }

 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsWindowOpen() const;

  static inline GameManager* _instance = nullptr;

  GameParts _parts;
  WorldBase* _world = nullptr;
  DoomTower* _doomTower = nullptr;
  Ref<Node> _forcedPlayerTarget;
  GameState _state = GameState::Initializing;
  int _currentYear = 0;
  int _currentGeneration = 1;
  RunTotals _totals;
  // Whether the last refresh found the game waiting for a move.
  bool _inputsLive = false;
  bool _fixedCamera = false;
  bool _tutorialBusy = false;
};

inline Player& ThePlayer() { return GameManager::Instance().GetPlayer(); }

}  // namespace bw

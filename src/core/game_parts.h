/*
 * Bundles raw pointers to the long-lived objects of the game scene, so that one value can hand
 * them all to whatever needs them. The struct owns nothing and frees nothing. Each pointer starts
 * as null, so it must be set before its first use.
 */
#pragma once

namespace bw {

// Forward declarations are enough because the struct holds only pointers. Code that calls into one
// of these objects must include that type's own header, and a member held by value would need the
// full type here.
class ActionBar;
class BuildBar;
class CalloutHost;
class CameraController;
class Canvas;
class EventView;
class FamePanel;
class GameFlow;
class GameMusic;
class OpenSidebarButton;
class PauseMenu;
class Player;
class QuestManager;
class QuestsWindow;
class ScreenFader;
class Sidebar;
class SpecialEventManager;
class TechTreeWindow;
class Toaster;
class TurnLoop;
class World;
class WorldInput;

// The fixed objects of the game scene. All of them live as long as the scene.
struct GameParts {
  TurnLoop* turnLoop = nullptr;
  GameFlow* flow = nullptr;
  GameMusic* music = nullptr;
  WorldInput* worldInput = nullptr;
  QuestManager* questManager = nullptr;
  SpecialEventManager* specialEventManager = nullptr;

  CameraController* cameraController = nullptr;
  World* gameWorld = nullptr;
  Player* player = nullptr;

  Canvas* worldCanvas = nullptr;
  CalloutHost* worldCalloutHost = nullptr;

  Canvas* hudCanvas = nullptr;
  Sidebar* sidebar = nullptr;
  OpenSidebarButton* openSidebarButton = nullptr;
  FamePanel* famePanel = nullptr;
  ActionBar* actionBar = nullptr;
  BuildBar* buildBar = nullptr;
  EventView* eventView = nullptr;
  QuestsWindow* questsWindow = nullptr;
  TechTreeWindow* techTreeWindow = nullptr;
  CalloutHost* hudCalloutHost = nullptr;
  Toaster* toaster = nullptr;
  PauseMenu* pauseMenu = nullptr;
  ScreenFader* screenFader = nullptr;
};

}  // namespace bw

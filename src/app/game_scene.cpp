/*
 * Assembles the scene of a running game: the services on the manager's object, then the map, then
 * the HUD, and the game flow at the end. Each helper makes its share and notes it in one
 * GameParts, which goes to the manager when it is complete. The flow is built from the turn loop,
 * so the services have to come before it.
 */
#include "app/app.h"
#include "characters/character_factory.h"
#include "core/camera/camera_controller.h"
#include "core/game_flow.h"
#include "core/game_manager.h"
#include "core/input/keyboard_commands.h"
#include "core/input/world_input.h"
#include "core/turn/turn_loop.h"
#include "encounters/event_view.h"
#include "engine/ui/canvas.h"
#include "hud/action_bar.h"
#include "hud/building/build_bar.h"
#include "hud/building/tech_tree_window.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/open_sidebar_button.h"
#include "hud/sidebar/sidebar.h"
#include "loot/callouts/callout_host.h"
#include "menus/pause_menu.h"
#include "menus/settings_menu.h"
#include "places/events/special_event_manager.h"
#include "quests/quest_manager.h"
#include "quests/window/quests_window.h"
#include "ui_kit/message_box.h"
#include "ui_kit/screen_fader.h"
#include "ui_kit/toaster.h"
#include "ui_kit/tooltip.h"
#include "world/fog/fog_look.h"
#include "world/world.h"

namespace bw {
namespace {

void AddServices(SceneObject& object, GameParts& parts) {
  // The action queue is made in the argument, so it exists by the time the turn loop that is built
  // on it does.
  parts.turnLoop = &object.Add<TurnLoop>(object.Add<ActionQueue>());
  parts.music = &object.Add<GameMusic>();
  parts.worldInput = &object.Add<WorldInput>();
  object.Add<KeyboardCommands>();
  parts.questManager = &object.Add<QuestManager>();
  parts.specialEventManager = &object.Add<SpecialEventManager>();
}

void AddMap(SceneObject& root, GameParts& parts) {
  SceneObject& camera = root.AddChild("Main Camera");
  camera.Add<Camera>(SettingsMenu::CameraZoom(), FogLook::kColor);
  parts.cameraController = &camera.Add<CameraController>();

  // The world and the hero are children of the scene's root, not of the manager's object that
  // carries the services.
  parts.gameWorld = &BuildWorld(root);
  parts.player = &CharacterFactory::CreatePlayer(root);

  parts.worldCanvas = &root.AddChild("WorldCanvas").Add<Canvas>(Canvas::Space::World);
  parts.worldCanvas->SetSortingLayer(SortingLayer::Top);
  // Callouts stay readable over fire and smoke.
  parts.worldCanvas->SetSortingOrder(std::numeric_limits<std::int16_t>::max());
  // Two hosts bear the name "Callouts". This one takes the layer and order of the world canvas;
  // the other belongs to the HUD.
  parts.worldCalloutHost = &parts.worldCanvas->Add<CalloutHost>("Callouts");
}

// From the back to the front.
void AddHud(SceneObject& root, GameParts& parts) {
  // The place of a line in this list decides what covers what: the callouts, for example, are
  // added after the quests window and so lie over it.
  Canvas& hud = root.AddChild("HUDCanvas").Add<Canvas>();
  parts.hudCanvas = &hud;
  parts.actionBar = &hud.Add<ActionBar>("ActionBar");
  parts.buildBar = &hud.Add<BuildBar>("BuildBar");
  parts.eventView = &hud.Add<EventView>("EventView");
  // Loot won in an encounter calls these two back, and flies to them.
  parts.openSidebarButton = &hud.Add<OpenSidebarButton>("OpenSidebarButton");
  parts.sidebar = &hud.Add<Sidebar>("Sidebar");
  parts.famePanel = &hud.Add<FamePanel>("FamePanel");
  parts.questsWindow = &hud.Add<QuestsWindow>("QuestsWindow");
  parts.techTreeWindow = &hud.Add<TechTreeWindow>("BlueprintsWindow");
  parts.hudCalloutHost = &hud.Add<CalloutHost>("Callouts");
  parts.toaster = &hud.Add<Toaster>("Toaster");
  parts.screenFader = &hud.Add<ScreenFader>("ScreenFader");
  // These stay readable over a fade.
  parts.pauseMenu = &hud.Add<PauseMenu>("PauseMenu");
  // These two have no entry in GameParts. The message box is reached through the static
  // MessageBox::Show instead.
  hud.Add<MessageBox>("MessageBox");
  hud.Add<TooltipWindow>("TooltipWindow");
}

}  // namespace

void BuildGameScene(SceneObject& root) {
  // The manager exists well before it has its parts, so nothing built below can count on getting
  // one from it while it is being made.
  GameManager& manager = root.AddChild("GameManager").Add<GameManager>();
  GameParts parts;
  AddServices(manager.Object(), parts);
  AddMap(root, parts);
  AddHud(root, parts);
  // Last, so that the game begins when everything else has started.
  parts.flow = &root.AddChild("GameFlow").Add<GameFlow>(*parts.turnLoop);
  manager.SetParts(parts);
}

}  // namespace bw

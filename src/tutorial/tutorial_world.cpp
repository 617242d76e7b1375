/*
 * Builds the tutorial's two areas with a script on each, joins them by a path, and looks after an
 * arrow and a skip button that hang on the HUD. BuildTutorialWorld leaves the areas empty;
 * Generate fills them and then links their paths. A click on the button only raises
 * TutorialSkipped, and the subscribed scripts do the rest.
 */
#include "tutorial/tutorial_world.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/ui/canvas.h"
#include "loot/callouts/callout_host.h"
#include "tutorial/tutorial1.h"
#include "tutorial/tutorial2.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_world_area.h"
#include "ui_kit/theme.h"
#include "world/border/border_path.h"

namespace bw {

TutorialWorld& BuildTutorialWorld(SceneObject& parent) {
  const Data tables = TutorialWorldArea::File()["Areas"];
  const std::vector<Data> areas = tables.Items();
  // Checked before the indexing below. The order in the file decides which area gets which script.
  if (areas.size() != 2) tables.Fail("the tutorial has two areas");

  auto& world = parent.AddChild("Tutorial World").Add<TutorialWorld>();
  world.AddArea<TutorialWorldArea>(areas[0]).Object().Add<Tutorial1>();
  world.AddArea<TutorialWorldArea>(areas[1]).Object().Add<Tutorial2>();
  return world;
}

void TutorialWorld::Generate() {
  WorldBase::Generate();
  // Looked up after the base call, because the first path is dereferenced and so must exist by
  // now. Only that path is given a destination, which makes the link one-way.
  WorldAreas()[0]->FindNode<BorderPath>()->SetDestination(WorldAreas()[1]->FindNode<BorderPath>());
}

void TutorialWorld::PutHeroOnStart() const {
  // The cast holds because BuildTutorialWorld adds no other kind of area.
  Node* start = static_cast<TutorialWorldArea*>(WorldAreas().front())->StartNode();
  if (!start) return;
  start->AddCharacter(ThePlayer(), /*moveCharacter=*/true, /*initialize=*/true);
  GameManager::Instance().GetCameraController().JumpTo(start->Position());
}

TutorialArrow& TutorialWorld::Arrow() const { return *_arrow; }

void TutorialWorld::OnSkipClicked() {
  if (!GameManager::Instance().WaitingForPlayerMove()) return;
  SoundEffectsController::UIButtonClicked();
  TutorialSkipped.Raise();
}

void TutorialWorld::OnCreate() {
  WorldBase::OnCreate();
  GameManager& game = GameManager::Instance();
  _arrow = &game.HudCalloutHost().Widget::Add<TutorialArrow>("TutorialArrow");

  // Below the fame panel's buttons, where neither a bar nor a message comes; and behind every window.
  _skipButton =
      &kit::PlainButton(game.HudCanvas(), "Skip Tutorial", At(Anchor::TopLeft, {120, 52}, {14, -336}));
  _skipButton->Object().SetSiblingIndex(0);
  _skipButton->Clicked.Subscribe(this, &TutorialWorld::OnSkipClicked);
  game.GetEventView().ActiveChanged.Subscribe(this,
                                              [this](bool active) { _skipButton->SetVisible(!active); });
}

void TutorialWorld::OnDestroy() {
  // The button and the arrow are not below this object, so they would stay on the screen after the
  // world has gone. Each Ref is tested, as the HUD may have been torn down first.
  if (_skipButton) _skipButton->Object().Destroy();
  if (_arrow) _arrow->Object().Destroy();
}

}  // namespace bw

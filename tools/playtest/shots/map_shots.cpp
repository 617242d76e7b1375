/*
 * Pictures the map in one script that goes from the fog of a new game to a fully opened world.
 * Look takes each picture: it sets the camera, gives the scene half a second and shoots. The fog
 * has to come first, because opening the areas cannot be undone within the series.
 */
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "engine/ui/canvas.h"
#include "playtest/shots/studio.h"
#include "world/border/border_path.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr float kWholeArea = 5.3F;
constexpr float kUsualZoom = 2.7F;

void Look(Studio& studio, Vec2 position, float size, const std::string& name) {
  CameraController& camera = GameManager::Instance().GetCameraController();
  camera.SetSize(size);
  camera.JumpTo(position);
  studio.Wait(0.5F);
  studio.Shoot(name);
}

void ShootFog(Studio& studio) {
  studio.StartGame();
  const Player& player = ThePlayer();
  // Offsets from the player's cell: for a player at (4, 4), the step (2, 1) opens the neighbors of
  // (6, 5).
  for (const Coords step : {Coords{1, 0}, Coords{2, 1}, Coords{-1, -1}, Coords{-2, -1}}) {
    player.HostWorldArea()->OpenNeighbors(player.WorldAreaCoords() + step);
  }
  studio.Wait(2);
  Look(studio, player.Position(), kUsualZoom, "fog");
  Look(studio, player.Position(), CameraController::kCameraSizeMin, "fog_near");
  Look(studio, player.Position(), CameraController::kCameraSizeMax, "fog_far");
}

void ShootWorld(Studio& studio) {
  ShootFog(studio);
  const WorldBase& world = GameManager::Instance().GetWorld();
  for (WorldArea* area : world.WorldAreas()) area->OpenAll();
  // Full transparency hides the HUD, and it stays hidden for the remaining pictures.
  GameManager::Instance().HudCanvas().Object().SetTint(kWhite.WithAlpha(0));
  GameManager::Instance().GetCameraController().SetUseWorldOffset(false);
  studio.Wait(2);
  for (const WorldArea* area : world.WorldAreas()) {
    const std::string name(EnumName(area->Kind()));
    Look(studio, area->Center(), kWholeArea, name);
    // An area without water fails the series here, with the area's name in the message.
    Look(studio, Studio::NeedFirst(area->FindNodes(NodeType::Water), name + " water").Position(),
         CameraController::kCameraSizeMin, name + "_near");
  }
  Look(studio, Studio::Need(world.FindNode<BorderPath>(), "border path").Position(), kUsualZoom, "passage");
  Look(studio, Vec2(11), CameraController::kCameraSizeMax, "far");
}

const ShotSeries kMap("map", ShootWorld);

}  // namespace
}  // namespace bw

/*
 * Builds and drives the move cursor under the hero's object. Create makes a frame for staying and
 * an arrow for each side, and stores them by direction in _marks. Refresh then shows the marks
 * that the controller allows, while Fade changes the tint of the whole cursor without touching the
 * single marks.
 */
#include "characters/controllers/action_grid.h"

#include "characters/controllers/character_controller.h"
#include "engine/render/sprite_renderer.h"

namespace bw {
namespace {

constexpr float kFadeTime = 0.15F;
constexpr float kArrowDistance = 0.63F;
// Over the ground, under the first row of places.
constexpr int kFrameOrder = 900;
// Over the fog.
constexpr int kArrowOrder = 10;

SceneObject& AddArrow(SceneObject& cursor, Direction direction) {
  SceneObject& arrow = cursor.AddChild(std::string(EnumName(direction)));
  arrow.Add<SpriteRenderer>(Sprites::Get("cursor/arrow"), kArrowOrder, SortingLayer::Overlay);
  const Coords step = Coords::DirectionToCoords(direction);
  arrow.SetLocalPosition(Vec2(step.x, step.y) * kArrowDistance);
  // It is drawn pointing north, and the directions run clockwise.
  arrow.SetRotation(90.F * static_cast<float>(ToInt(Direction::North) - ToInt(direction)));
  return arrow;
}

}  // namespace

ActionGrid& ActionGrid::Create(SceneObject& hero) {
  SceneObject& cursor = hero.AddChild("Move Cursor");
  cursor.SetActive(false);
  // Starts inactive and fully transparent, so the first fade in begins from nothing.
  cursor.SetTint(kWhite.WithAlpha(0));
  auto& grid = cursor.Add<ActionGrid>();

  SceneObject& frame = cursor.AddChild("Frame");
  frame.Add<SpriteRenderer>(Sprites::Get("cursor/frame"), kFrameOrder);
  // Refresh uses a mark for each Direction value without a null check, so a new direction needs
  // its own object here.
  grid._marks[ToInt(Direction::None)] = &frame;
  for (const Direction side : DirectionHelper::SideDirections)
    grid._marks[ToInt(side)] = &AddArrow(cursor, side);
  return grid;
}

void ActionGrid::Refresh(const CharacterController& controller) {
  for (const Direction direction : kEnumValues<Direction>) {
    _marks[ToInt(direction)]->SetActive(controller.CanMoveInDiection(direction));
  }
}

void ActionGrid::Fade(bool fadeIn) {
  if (fadeIn) Object().SetActive(true);
  Restart(_fade, DoFade(fadeIn ? 1 : 0));
}

Routine ActionGrid::DoFade(float alpha) {
  // Starts from the present tint, so a fade that turns back halfway goes on from there without a
  // jump. If the alpha is already right the tween is skipped, but a fade out still hides the
  // cursor.
  const Color start = Object().Tint();
  if (start.a != alpha) {
    co_await Tween(kFadeTime, [this, start, alpha](float t) {
      Object().SetTint(Lerp(start, start.WithAlpha(alpha), t));
    });
  }
  if (alpha == 0) Object().SetActive(false);
}

}  // namespace bw

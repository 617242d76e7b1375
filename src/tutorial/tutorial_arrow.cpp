#include "tutorial/tutorial_arrow.h"

#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "hud/building/tech_tree_window.h"
#include "quests/window/quests_window.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kSize = 76;
constexpr float kBobHeight = 14;
constexpr float kBobRate = 4;
// The tip reaches a little way into a cell, so that it is not taken for the neighbour's. In cells.
constexpr Vec2 kCellCore{0.4F, 0.4F};

bool IsBookOpen() {
  const GameManager& game = GameManager::Instance();
  return game.GetQuestsWindow().GetSlidingPanel().Open() || game.GetTechTreeWindow().GetSlidingPanel().Open();
}

}  // namespace

void TutorialArrow::PointAt(const SceneObject& target, Direction side) {
  _target = &target;
  _side = side;
}

void TutorialArrow::OnCreate() {
  _picture = &kit::Icon(*this, "icons/tutorial_arrow", Free(Vec2(kSize)));
  _picture->SetVisible(false);
  RequestLateUpdates();
}

void TutorialArrow::OnLateUpdate() {
  _picture->SetVisible(_target && _target->ActiveInHierarchy() && !IsBookOpen());
  if (!_picture->Visible()) return;

  const Coords step = Coords::DirectionToCoords(_side);
  const Vec2 away(step.x, step.y);
  // It bobs on while time stands still.
  const float bob = kBobHeight * static_cast<float>(std::abs(std::sin(Time::UnscaledNow() * kBobRate)));
  const Rect target = TargetRect();
  SetCanvasPosition(_picture->Object(), target.Center() + away * (target.Size() / 2.F + kSize / 2 + bob));
  // As drawn, it stands north of its target.
  _picture->Object().SetRotation(90.F * static_cast<float>(ToInt(Direction::North) - ToInt(_side)));
}

Rect TutorialArrow::TargetRect() const {
  if (const auto* widget = _target->Get<Widget>()) return widget->CanvasRect();
  const Rect core = Rect::Around(_target->Position(), kCellCore);
  return {Camera::Main()->WorldToCanvas(core.min), Camera::Main()->WorldToCanvas(core.max)};
}

}  // namespace bw

/*
 * Slides a character's figure between the middle of its cell and its place beside a town. Each
 * late update moves `_share` towards 0 or 1, and SetShare turns it into an offset and a size.
 */
#include "characters/town_stance.h"

#include "characters/character.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

constexpr float kSizeInTown = 0.68F;
constexpr Vec2 kHeroStance{-0.27F, -0.19F};
constexpr Vec2 kOtherStance{0.27F, -0.19F};
constexpr float kTownRadius = 0.5F;
constexpr float kStepAsideTime = 0.15F;

}  // namespace

void TownStance::OnLateUpdate() {
  const float goal = IsInTown() ? 1 : 0;
  // Exact comparison works, because the clamp below ends on the goal itself.
  if (goal == _share) return;
  // On the stage of an encounter there is no town to step away from.
  const float step = IsOnScreenCanvas(Object()) ? 1 : Time::Delta() / kStepAsideTime;
  // Moves by at most one step without overshooting: from 0.9 with a step of 0.2, the range 0.7 to
  // 1.1 contains the goal 1.
  SetShare(std::clamp(goal, _share - step, _share + step));
}

bool TownStance::IsInTown() const {
  const Node* node = _character.HostNode();
  return node && (node->Type() == NodeType::Town || node->Type() == NodeType::DoomTower) &&
         !IsOnScreenCanvas(Object()) && glm::distance(node->Position(), _character.Position()) < kTownRadius;
}

void TownStance::SetShare(float share) {
  _share = share;
  SceneObject& figure = _character.Renderer().Object();
  figure.SetLocalPosition((_character.IsPlayer() ? kHeroStance : kOtherStance) * share);
  // The sign keeps a mirrored figure facing its way, while the size is set anew: 0.84 at a share
  // of 0.5.
  figure.SetScale(glm::sign(figure.Scale()) * Lerp(1.F, kSizeInTown, share));
}

}  // namespace bw

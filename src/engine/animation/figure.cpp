/*
 * Draws a rig's pieces in the pose that the animator gives for the moment. Draw turns the pose
 * into one transform per bone, each built on its parent's, and places every piece by its bone. The
 * pieces here and in the rig share their indices, which FindPiece and Draw rely on.
 */
#include "engine/animation/figure.h"

#include "engine/render/painter.h"

namespace bw {
namespace {

// How a bone moves what hangs on it, with the origin in the middle of the box and y upwards.
Transform Movement(const Rig& rig, const Pose& pose, int bone) {
  // Rig data measures from the box's top left with y downwards, so y is flipped: in a 100 by 100
  // box the pivot {50, 20} becomes {0, 30}. Offset and rotation change sign for the same reason.
  const Vec2 pivot = (rig.bones[bone].pivot - rig.box / 2) * Vec2(1, -1);
  const Vec2 offset(pose.At(bone, Channel::X), -pose.At(bone, Channel::Y));
  const Vec2 scale(pose.At(bone, Channel::ScaleX), pose.At(bone, Channel::ScaleY));
  return Transform::Of(pivot + offset, -pose.At(bone, Channel::Rotation), scale) *
         Transform{.origin = -pivot};
}

}  // namespace

Figure::Figure(std::string_view name) : _rig(Rig::Get(name)), _animator(_rig) {
  _pieces.reserve(_rig.pieces.size());
  for (const Rig::Piece& piece : _rig.pieces) _pieces.push_back({.sprite = piece.sprite});
}

FigurePiece* Figure::FindPiece(std::string_view name) {
  const auto found = std::ranges::find(_rig.pieces, name, &Rig::Piece::name);
  return found == _rig.pieces.end() ? nullptr : &_pieces[found - _rig.pieces.begin()];
}

void Figure::Draw(Painter& painter) const {
  constexpr float kReach = 3;  // in boxes: a leap or a lunge leaves the figure's own
  if (!painter.IsVisible(Rect::Around({0, 0}, Vec2(kReach * _rig.box / kArtUnitsPerWorldUnit)))) return;

  const Pose pose = _animator.CurrentPose();
  const Transform root = Transform::Of({0, 0}, 0, Vec2(1 / kArtUnitsPerWorldUnit));
  std::array<Transform, Pose::kMaxParts> bones;
  const auto placementOf = [&](int bone) { return bone == Rig::kNoBone ? root : bones[bone]; };
  // A parent must come before its children, or its transform would be read before it is set.
  // ReadBoneIndex ensures this by finding only bones already read.
  for (int i = 0; i < std::ssize(_rig.bones); ++i)
    bones[i] = placementOf(_rig.bones[i].parent) * Movement(_rig, pose, i);

  for (int i = 0; i < std::ssize(_pieces); ++i) {
    const FigurePiece& piece = _pieces[i];
    if (!piece.sprite || !piece.visible) continue;
    Transform placement = placementOf(_rig.pieces[i].bone);
    if (piece.mirrored) placement.xAxis = -placement.xAxis;
    // Alpha is looked up by piece index, unlike the other channels, which go by bone.
    painter.DrawCropped(*piece.sprite, placement, piece.cropTop,
                        piece.color.WithAlpha(piece.color.a * pose.At(i, Channel::Alpha)));
  }
}

}  // namespace bw

#pragma once

#include "core/coords.h"
#include "engine/ui/image.h"

namespace bw {

// The arrow with which the tutorial points at a cell or a widget. It follows its target, and is out of sight
// for as long as that is.
class TutorialArrow : public Widget {
 public:
  TutorialArrow() : Widget(Free({0, 0})) {}

  // The arrow stands on that side of the target.
  void PointAt(const SceneObject& target, Direction side = Direction::North);
  void Hide() { _target = nullptr; }

  // Null while nothing is pointed at.
  const SceneObject* Target() const { return _target; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Rect TargetRect() const;

  Image* _picture = nullptr;
  Ref<const SceneObject> _target;
  Direction _side = Direction::North;
};

}  // namespace bw

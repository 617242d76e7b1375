#pragma once

#include "engine/ui/widget.h"

namespace bw {

// The root of a tree of widgets, kCanvasSize large. Everything below it is drawn in the order of the tree.
class Canvas : public Widget {
 public:
  enum class Space {
    Screen,  // over the finished picture of the world; takes pointer input
    World,   // among the world's graphics by its own sorting, and scaled so that kUnitsPerCell span a cell
  };

  // About the size of a world unit on the screen canvas at the usual zoom.
  static constexpr float kUnitsPerCell = 128;

  explicit Canvas(Space space = Space::Screen) : Widget(Free(kCanvasSize)), _space(space) {}

  // In the order of their creation; some may have been destroyed since.
  static const std::vector<Ref<Canvas>>& All();

  Space GetSpace() const { return _space; }

 protected:
  void OnCreate() override;

 private:
  Space _space;
};

bool IsOnScreenCanvas(const SceneObject& object);
// Where an object of the world or of the interface appears on the screen canvas.
Vec2 CanvasPosition(const SceneObject& object);
// Moves an object of the world or of the interface so that it appears there.
void SetCanvasPosition(SceneObject& object, Vec2 position);

}  // namespace bw

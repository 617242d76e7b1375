/*
 * Keeps the list of created canvases and converts object positions to and from the screen canvas.
 * Objects below a screen canvas already use its coordinates; others go through the main camera.
 */
#include "engine/ui/canvas.h"

namespace bw {
namespace {

std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() { return Registry(); }

void Canvas::OnCreate() {
  // Entries of destroyed canvases are dropped only here, so the list can hold nulls between
  // creations.
  std::erase(Registry(), nullptr);
  Registry().emplace_back(this);
  if (_space == Space::World) Object().SetScale(1 / kUnitsPerCell);
  InvalidateLayout();
}

bool IsOnScreenCanvas(const SceneObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas && canvas->GetSpace() == Canvas::Space::Screen;
}

Vec2 CanvasPosition(const SceneObject& object) {
  // Asking a widget for its size lays it out, and with it whatever hangs below it.
  if (const auto* widget = object.GetInParents<Widget>()) widget->Size();
  return IsOnScreenCanvas(object) ? object.Position() : Camera::Main()->WorldToCanvas(object.Position());
}

void SetCanvasPosition(SceneObject& object, Vec2 position) {
  object.SetPosition(IsOnScreenCanvas(object) ? position : Camera::Main()->CanvasToWorld(position));
}

}  // namespace bw

/*
 * The camera created last becomes Main; one world unit spans 360 / size canvas units, which is 72
 * at size 5.
 */
#include "engine/render/camera.h"

namespace bw {
namespace {

Ref<Camera> mainCamera;

}  // namespace

Camera* Camera::Main() { return mainCamera; }

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  return (world - Object().Position()) * (kCanvasRect.max.y / _size);
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  return Object().Position() + canvas * (_size / kCanvasRect.max.y);
}

void Camera::OnCreate() { mainCamera = this; }

}  // namespace bw

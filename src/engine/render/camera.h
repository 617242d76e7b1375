#pragma once

#include "engine/scene/scene_object.h"

namespace bw {

// The picture is always 16:9, with bars where the window is not. The interface is laid out, and pointers are
// reported, on a canvas of this size whose origin is the middle of the picture.
inline constexpr Vec2 kCanvasSize{1280, 720};
inline constexpr Rect kCanvasRect{{-640, -360}, {640, 360}};

struct ImageEffects {
  // On the world, under the interface.
  bool bloom = false;
  bool tiltShift = false;
  bool vignette = false;
  Color vignetteColor = kBlack;
  bool vintage = false;
  bool blur = false;
  float blurStrength = 0;  // 0 to 1

  // On the whole picture.
  bool threshold = false;
  bool sepia = false;
  bool noiseAndScratches = false;
};

// The orthographic view of the world, centred on its object. A scene has one.
class Camera : public Component {
 public:
  explicit Camera(float size = 5, Color background = kBlack) : _size(size), _background(background) {}

  // Null in a scene without a camera.
  static Camera* Main();

  // Half the height of the view, in world units.
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  Vec2 ViewSize() const { return kCanvasSize * (2 * _size / kCanvasSize.y); }
  Color Background() const { return _background; }

  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;

  ImageEffects& Effects() { return _effects; }

 protected:
  void OnCreate() override;

 private:
  float _size;
  Color _background;
  ImageEffects _effects;
};

}  // namespace bw

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "loot/loot_types.h"

namespace bw {

class Scaler;

// An icon with a short text over it, which can grow out of something, fly to something or follow something,
// in the world or on the screen. A callout host makes floating ones; a screen may also lay one out like any
// widget: parent.Add<Callout>("Roll", Sized(96, 96)). The text scales with the height of the frame.
class Callout : public Widget {
 public:
  static constexpr Vec2 kDefaultSize{72, 72};

  // A floating one, which is not seen until it has grown.
  Callout() : Callout(Free(kDefaultSize)) { _growth = 0; }
  // One that is seen from the start. The frame needs a fixed height.
  explicit Callout(Frame frame) : Widget(frame) {}

  // The loot's icon and, for a stat bonus, its signed value.
  void SetContent(const Loot& loot);
  const Sprite* Icon() const { return _icon->GetSprite(); }
  void SetIcon(const Sprite* icon) { _icon->SetSprite(icon); }
  void SetIconColor(Color color) { _icon->SetColor(color); }
  const std::string& GetText() const { return _text->GetText(); }
  void SetText(std::string text) { _text->SetText(std::move(text)); }
  Scaler& GetScaler() const { return *_scaler; }

  // False shows it at once at its full size.
  void SetStartSizeZero(bool zero) { SetGrowth(zero ? 0 : 1); }
  // Where it rests beside its target, in world units.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  // Each of these stops the one before it. The three routines take a quarter of a second; on a hidden callout
  // they end at once.
  RoutineHandle GrowUp(const SceneObject& target);
  RoutineHandle ShrinkDown(const SceneObject& target);
  RoutineHandle MoveTo(const SceneObject& target, Vec2 offset = {0, 0});
  // Follows the target from now on, whenever the callout is shown.
  void StartTracking(const SceneObject& target);
  // Jumps onto the target.
  void PlaceAt(const SceneObject& target, Vec2 offset = {0, 0});

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  using Target = Ref<const SceneObject>;

  RoutineHandle Animate(Routine animation);
  Routine Resize(Target target, float from, float to);
  Routine Fly(Target target, Vec2 offset);
  Vec2 PositionBeside(const SceneObject& target, Vec2 offset) const;
  void SetPosition(Vec2 canvasPosition);
  void SetGrowth(float growth);
  TextStyle LabelStyle() const;

  Vec2 _offset{0, 0.25F};
  // Its share of the full size.
  float _growth = 1;
  RoutineHandle _animation;
  Target _trackedTarget;
  bool _hasTracked = false;
  Image* _icon = nullptr;
  Text* _text = nullptr;
  Scaler* _scaler = nullptr;
};

}  // namespace bw

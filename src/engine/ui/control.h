#pragma once

#include "engine/ui/image.h"

namespace bw {

// A widget that the player works by pointer or by key. Its look is its Face, which swells under the mouse,
// sinks when pressed and greys when it is not interactable; labels and icons are added to the face.
class Control : public Widget {
 public:
  explicit Control(const Sprite* face = nullptr, Frame frame = Fill()) : Widget(frame), _faceSprite(face) {}

  // The nine-slice that is drawn round the control that has the keyboard's focus.
  static void SetFocusSprite(const Sprite* sprite) { _focusSprite = sprite; }

  // Made on first use, so that it is there while a template is still being built.
  Image& Face();

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  void Focus();
  bool HasFocus() const;

  // What a click or the Enter key does: raises Clicked, if the control is interactable.
  virtual void Activate();

  bool TakesPointer() const override { return true; }
  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;
  void OnHide() override;

  // Each frame while a press that began on it lasts, with the pointer in its own space.
  virtual void OnDrag(Vec2 /*point*/) {}
  // In each frame with key input while it has the focus, before the keys that move the focus are read.
  virtual void OnKeys() {}
  // How much the face swells under the mouse.
  virtual float HoverGrowth() const { return 5; }

 private:
  friend class Interface;

  void SetHovered(bool hovered);
  void SetDown(bool down);
  void RefreshLook();

  static inline const Sprite* _focusSprite = nullptr;

  const Sprite* _faceSprite;
  Image* _face = nullptr;
  bool _interactable = true;
  bool _hovered = false;
  bool _down = false;
};

// A control that is only ever clicked.
class Button : public Control {
 public:
  using Control::Control;
};

}  // namespace bw

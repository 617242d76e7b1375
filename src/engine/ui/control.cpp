/*
 * Keeps a control's hover, press and interactable flags and turns them into the scale, tint and
 * shift of its face. Pointer events and the interface set the flags, and RefreshLook derives the
 * whole look from them afresh. Focus is held by the interface, not here.
 */
#include "engine/ui/control.h"

#include "engine/render/painter.h"
#include "engine/ui/interface.h"

namespace bw {
namespace {

constexpr Color kDisabledTint{0.66F, 0.64F, 0.62F, 0.85F};
constexpr Color kDownTint{0.88F, 0.88F, 0.88F};
constexpr Vec2 kDownShift{0, -2};
constexpr float kFocusMargin = 7;

}  // namespace

Image& Control::Face() {
  if (!_face) {
    _face = &Add<Image>("Face", _faceSprite);
    // Children added before the face would otherwise be drawn beneath it.
    _face->Object().SetSiblingIndex(0);
  }
  return *_face;
}

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshLook();
}

void Control::Focus() { Interface::SetFocused(this); }

bool Control::HasFocus() const { return Interface::Focused() == this; }

void Control::Activate() {
  if (_interactable) Clicked.Raise();
}

void Control::Draw(Painter& painter) const {
  if (!_focusSprite || !HasFocus()) return;
  painter.DrawSliced(*_focusSprite, Rect::Around({0, 0}, LocalRect().Size() + 2 * kFocusMargin));
}

void Control::OnCreate() {
  Face();
  PointerEntered.Subscribe(this, [this] { SetHovered(true); });
  PointerLeft.Subscribe(this, [this] { SetHovered(false); });
}

void Control::OnHide() {
  if (HasFocus()) Interface::SetFocused(nullptr);
  SetDown(false);
}

void Control::SetHovered(bool hovered) {
  _hovered = hovered;
  RefreshLook();
}

void Control::SetDown(bool down) {
  // The interface calls this in each frame of a press, so only a change refreshes the look.
  if (std::exchange(_down, down) != down) RefreshLook();
}

void Control::RefreshLook() {
  const bool down = _interactable && _down;
  const bool swollen = _interactable && _hovered && !down;
  const Vec2 size = LocalRect().Size();
  SceneObject& face = Face().Object();
  // The longer side grows by a fixed amount: 100 units with a growth of 5 scale by 1.05. The 1
  // guards against dividing by zero.
  face.SetScale(swollen ? 1 + HoverGrowth() / std::max({size.x, size.y, 1.F}) : 1);
  face.SetTint(down ? kDownTint : _interactable ? kWhite : kDisabledTint);
  Face().SetShift(down && HoverGrowth() > 0 ? kDownShift : Vec2{0});
}

}  // namespace bw

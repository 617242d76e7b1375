#include "engine/ui/interface.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/layout_pass.h"

namespace bw {
namespace {

struct State {
  Ref<Widget> hovered;
  // The hovered widget and those around it, which have been told so.
  std::vector<Ref<Widget>> entered;
  // Who would be clicked if the pointer came up now.
  Ref<Widget> pressed;
  Ref<Control> focused;
  // For each key, the control that had the focus when it went down, or that it has moved the focus to.
  std::array<Ref<Control>, kEnumCount<Key>> keyOwners;
};

State& TheState() {
  static State state;
  return state;
}

// The one pointer that works the interface: the first finger, or else the mouse.
struct Pointer {
  Vec2 position;
  bool wentDown;
  bool cameUp;
};

Pointer ReadPointer() {
  if (Input::Touches().empty()) {
    return {Input::MousePosition(), Input::Pressed(MouseButton::Left), Input::Released(MouseButton::Left)};
  }
  const Touch& touch = Input::Touches().front();
  return {touch.position, touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended};
}

std::vector<Ref<Widget>> WithAncestors(Widget* widget) {
  std::vector<Ref<Widget>> chain;
  for (SceneObject* object = widget ? &widget->Object() : nullptr; object; object = object->Parent()) {
    if (auto* around = object->Get<Widget>()) chain.emplace_back(around);
  }
  return chain;
}

bool Holds(const std::vector<Ref<Widget>>& chain, const Widget* widget) {
  return std::ranges::find(chain, widget, &Ref<Widget>::Get) != chain.end();
}

Widget* ClickReceiver(Widget* hit) {
  for (Widget* widget : WithAncestors(hit)) {
    if (widget->Clicked.HasSubscribers() || dynamic_cast<Control*>(widget)) return widget;
  }
  return nullptr;
}

void Hover(Widget* hit) {
  State& state = TheState();
  if (hit == state.hovered && (hit || state.entered.empty())) return;
  state.hovered = hit;
  const auto now = WithAncestors(hit);
  const auto before = std::exchange(state.entered, now);
  for (Widget* widget : before) {
    if (widget && !Holds(now, widget)) widget->PointerLeft.Raise();
  }
  // Outermost first, so that the innermost has the last word.
  for (Widget* widget : now | std::views::reverse) {
    if (widget && !Holds(before, widget)) widget->PointerEntered.Raise();
  }
}

std::vector<Control*> ReachableControls() {
  auto controls = Scene::Root().GetAllInChildren<Control>();
  std::erase_if(controls, [](Control* c) { return !c->Interactable() || !Interface::IsReachable(*c); });
  return controls;
}

// The nearest control that way, with sideways distance counting double.
Control* Neighbor(const Control& from, Vec2 direction) {
  Control* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (Control* control : ReachableControls()) {
    const Vec2 way = control->CanvasRect().Center() - from.CanvasRect().Center();
    const float ahead = glm::dot(way, direction);
    const float cost = ahead + 2 * glm::length(way - direction * ahead);
    if (ahead < 8 || cost >= bestCost) continue;
    best = control;
    bestCost = cost;
  }
  return best;
}

Control* NextInOrder(const Control& from) {
  auto controls = ReachableControls();
  if (Input::Held(Key::Shift)) std::ranges::reverse(controls);
  const auto current = std::ranges::find(controls, &from);
  if (current == controls.end()) return nullptr;
  return current + 1 == controls.end() ? controls.front() : current[1];
}

// A key acts on the control it went down for. The keyboard repeats a held key, and a control that has taken
// the focus since, such as a message that has popped up, waits until the key is pressed again.
void ClaimKeys(Control* focused) {
  auto& owners = TheState().keyOwners;
  for (const Key key : kEnumValues<Key>) {
    Ref<Control>& owner = owners[ToInt(key)];
    if (Input::Pressed(key)) {
      owner = focused;
    } else if (Input::Typed(key) && owner.Get() != focused) {
      Input::Consume(key);
    }
  }
}

// Keys that worked the old focus go on with the new one.
void HandOverKeys(const Control* from, Control* to) {
  for (Ref<Control>& owner : TheState().keyOwners) {
    if (owner.Get() == from) owner = to;
  }
}

bool TakeTyped(Key key) {
  const bool typed = Input::Typed(key);
  Input::Consume(key);
  return typed;
}

}  // namespace

Widget* Interface::HitTest(Vec2 point) {
  UpdateLayout();
  for (Canvas* canvas : Canvas::All() | std::views::reverse) {
    if (!canvas || !canvas->IsActive() || canvas->GetSpace() != Canvas::Space::Screen) continue;
    if (Widget* hit = HitTest(*canvas, point)) return hit;
  }
  return nullptr;
}

Widget* Interface::HitTest(Widget& widget, Vec2 pointInParent) {
  const Transform transform = widget.Object().LocalTransform();
  if (transform.xAxis == Vec2{0} || transform.yAxis == Vec2{0}) return nullptr;
  const Vec2 point = transform.Inverse() * pointInParent;
  const bool inside = widget.LocalRect().Contains(point);
  if (!inside && widget._clipsChildren) return nullptr;
  for (const auto& object : widget.Object().Children() | std::views::reverse) {
    Widget* child = object->ActiveSelf() && object->GetGraphic() ? object->GetGraphic()->AsWidget() : nullptr;
    if (Widget* hit = child ? HitTest(*child, point) : nullptr) return hit;
  }
  return inside && widget.Enabled() && widget.TakesPointer() ? &widget : nullptr;
}

bool Interface::IsReachable(const Widget& widget) {
  if (!widget.IsActive()) return false;
  const Vec2 middle = widget.CanvasRect().Center();
  return kCanvasRect.Contains(middle) && Holds(WithAncestors(HitTest(middle)), &widget);
}

Control* Interface::Focused() { return TheState().focused; }

void Interface::SetFocused(Control* control) { TheState().focused = control; }

void Interface::DispatchInput() {
  DispatchPointer();
  DispatchKeys();
}

void Interface::UpdateLayout() { LayoutPass::Update(false); }

void Interface::DispatchPointer() {
  State& state = TheState();
  const Pointer pointer = ReadPointer();
  const Ref<Widget> hit = kCanvasRect.Contains(pointer.position) ? HitTest(pointer.position) : nullptr;
  Hover(Input::Touches().empty() ? hit.Get() : nullptr);

  if (pointer.wentDown) {
    if (auto* control = dynamic_cast<Control*>(state.pressed.Get())) control->SetDown(false);
    state.pressed = ClickReceiver(hit);
    for (Widget* widget : WithAncestors(hit)) {
      if (widget) widget->Pressed.Raise();
    }
  }
  if (!state.pressed) return;

  Widget& pressed = *state.pressed;
  auto* control = dynamic_cast<Control*>(&pressed);
  const bool stillOver = ClickReceiver(hit) == &pressed;
  if (control) control->SetDown(stillOver && !pointer.cameUp);
  if (control && control->Interactable() && control->IsActive()) {
    control->OnDrag(control->Object().GlobalTransform().Inverse() * pointer.position);
  }
  if (!pointer.cameUp) return;
  state.pressed = nullptr;
  if (!stillOver) return;
  if (!control) return pressed.Clicked.Raise();
  // Where the keys work the screen too, the focus follows the pointer, so that the ring stays on what was
  // chosen last. It moves first: what the click opens may take it on.
  if (state.focused && control->Interactable()) state.focused = control;
  control->Activate();
}

void Interface::DispatchKeys() {
  Control* focused = Focused();
  ClaimKeys(focused);
  if (!focused || !Input::AnyKeyOrText() || !IsReachable(*focused)) return;
  if (focused->Interactable()) focused->OnKeys();

  static constexpr std::pair<Key, Vec2> kArrows[] = {
      {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
  Control* next = TakeTyped(Key::Tab) ? NextInOrder(*focused) : nullptr;
  for (const auto& [key, direction] : kArrows) {
    if (TakeTyped(key)) next = Neighbor(*focused, direction);
  }
  if (next) {
    HandOverKeys(focused, next);
    SetFocused(next);
  }

  const bool submitted = Input::Pressed(Key::Enter) || Input::Pressed(Key::Space);
  Input::Consume(Key::Enter);
  Input::Consume(Key::Space);
  if (submitted && !next) focused->Activate();
}

}  // namespace bw

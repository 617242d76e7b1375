/*
 * Switches toggles on and off, and turns off the others of a group when one goes on.
 */
#include "engine/ui/toggle.h"

namespace bw {

void ToggleGroup::Join(Toggle& toggle) {
  std::erase(_toggles, nullptr);
  _toggles.emplace_back(&toggle);
  toggle._group = this;
}

bool ToggleGroup::AnyOn() const {
  return std::ranges::any_of(_toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::SetAllOff() {
  // Loops over a copy, since a Changed handler may join another toggle to the group.
  for (Toggle* toggle : std::vector(_toggles)) {
    if (toggle) toggle->SetOn(false);
  }
}

void Toggle::SetOn(bool on) {
  if (std::exchange(_on, on) == on) return;
  if (_mark) _mark->SetVisible(on);
  if (on && _group) {
    for (Toggle* other : std::vector(_group->_toggles)) {
      if (other && other != this) other->SetOn(false);
    }
  }
  Changed.Raise(on);
}

void Toggle::SetMark(Widget& mark) {
  _mark = &mark;
  mark.SetVisible(_on);
}

void Toggle::Activate() {
  if (!Interactable()) return;
  // In a group without _allowAllOff this is always true, so SetOn ignores a click on the toggle
  // that is on.
  SetOn(!_on || (_group && !_group->_allowAllOff));
  Control::Activate();
}

}  // namespace bw

#pragma once

#include "engine/ui/control.h"

namespace bw {

class Toggle;

// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
 public:
  // Unless `allowAllOff`, clicking the toggle that is on leaves it on.
  explicit ToggleGroup(bool allowAllOff = false) : _allowAllOff(allowAllOff) {}

  void Join(Toggle& toggle);
  bool AnyOn() const;
  void SetAllOff();

 private:
  friend class Toggle;

  bool _allowAllOff;
  std::vector<Ref<Toggle>> _toggles;
};

// A control that is on or off.
class Toggle : public Control {
 public:
  using Control::Control;

  bool IsOn() const { return _on; }
  // Raises Changed when it changes, like a click.
  void SetOn(bool on);
  // The widget that is shown while it is on.
  void SetMark(Widget& mark);

  void Activate() override;

  Event<bool> Changed;

 private:
  friend class ToggleGroup;

  bool _on = false;
  Widget* _mark = nullptr;
  Ref<ToggleGroup> _group;
};

}  // namespace bw

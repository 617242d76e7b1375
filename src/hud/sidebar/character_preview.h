#pragma once

#include "engine/ui/widget.h"

namespace bw {

class Character;

// A live portrait: a copy of a character's look that follows its changes.
class CharacterPreview : public Widget {
 public:
  // `scale` is in canvas units per cell. Larger figures, such as bosses, are shrunk to match.
  explicit CharacterPreview(Frame frame, float scale = 160) : Widget(frame), _scale(scale) {}

  Character* TargetCharacter() const { return _targetCharacter; }
  void SetTargetCharacter(Character* character);
  void RefreshRig();

 protected:
  void OnCreate() override { RequestLateUpdates(); }
  void OnShow() override { _stale = true; }
  void OnLateUpdate() override;

 private:
  float _scale;
  Ref<Character> _targetCharacter;
  Subscription _rigChange;
  // A new look changes many parts; the copy is made once for all of them.
  bool _stale = false;
};

}  // namespace bw

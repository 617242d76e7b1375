#include "hud/sidebar/character_preview.h"

#include "characters/character.h"
#include "characters/rig/character_rig.h"

namespace bw {
namespace {

// Bosses and storms are drawn in a box half as large again as everybody else's.
constexpr float kLargeFigureScale = 0.7F;

}  // namespace

void CharacterPreview::SetTargetCharacter(Character* character) {
  if (character && character == _targetCharacter) return;
  _rigChange.Cancel();
  _targetCharacter = character;
  if (character && character->Rig()) {
    _rigChange = character->Rig()->Changed.Subscribe(this, [this] { _stale = true; });
  }
  RefreshRig();
}

void CharacterPreview::RefreshRig() {
  _stale = false;
  Object().DestroyChildren();
  if (!_targetCharacter) return;
  SceneObject& copy = _targetCharacter->CreatePreviewObject(Object());
  copy.SetScale(_targetCharacter->Rig() ? _scale : _scale * kLargeFigureScale);
}

void CharacterPreview::OnLateUpdate() {
  if (_stale) RefreshRig();
}

}  // namespace bw

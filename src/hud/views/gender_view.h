#pragma once

#include "characters/character_types.h"
#include "engine/ui/image.h"

namespace bw {

// The sign of a character's gender. Like the other views in this folder it carries its own DataBinding, which
// DataBinding::SetSourceInChildren points at a character.
class GenderView : public Image {
 public:
  explicit GenderView(Frame frame) : Image(nullptr, frame) {}

  void SetTargetValue(Gender gender);

 protected:
  void OnCreate() override;
};

}  // namespace bw

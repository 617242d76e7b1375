#pragma once

#include "engine/ui/image.h"

namespace bw {

class LifeBar;

// A character's name over its life bar, for the bottom row of an encounter. Bind it with
// DataBinding::SetSourceInChildren.
class NamePlate : public Image {
 public:
  explicit NamePlate(Frame frame);

  LifeBar& GetLifeBar() const { return *_lifeBar; }

 protected:
  void OnCreate() override;

 private:
  LifeBar* _lifeBar = nullptr;
};

}  // namespace bw

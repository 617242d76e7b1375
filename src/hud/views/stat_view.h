#pragma once

#include "engine/ui/image.h"
#include "loot/loot_types.h"

namespace bw {

// A slot with the icon and the number of a character's fame, money, strength, damage or armor: side by side
// when it is at least twice as wide as high, else one above the other. Its height must be fixed.
class StatView : public Image {
 public:
  StatView(StatBonusType stat, Frame frame);

 protected:
  void OnCreate() override;

 private:
  StatBonusType _stat;
};

}  // namespace bw

#pragma once

#include "engine/ui/text.h"

namespace bw {

class Character;
class CharacterPreview;
class Readout;

// Who the selected mate is, and what the match would bring: traits for the deck, and fame.
class MateInfoView : public Widget {
 public:
  MateInfoView() : Widget(Fill(), InColumn(4)) {}

  void SetTargetMate(Character& mate);

 protected:
  void OnCreate() override;

 private:
  Text* _titleText = nullptr;
  CharacterPreview* _characterPreview = nullptr;
  Readout* _matingBonus = nullptr;
};

}  // namespace bw

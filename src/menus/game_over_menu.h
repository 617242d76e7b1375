#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace bw {

class SavedHeroView;
class Text;

// The last hero and the totals of the finished game in the chosen slot, read anew each time it is shown.
class GameOverMenu : public Widget {
 public:
  GameOverMenu() : Widget(At(Anchor::Center, {860, 520}, {0, 32})) {}

  // Takes a picture of the screen, and shares it.
  void OnClickCapture();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  SavedHeroView* _hero = nullptr;
  Text* _nameText = nullptr;
  std::vector<Text*> _statTexts;
};

}  // namespace bw

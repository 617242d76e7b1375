#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bw {

class Character;
class MateInfoView;
class RequirementView;
class Town;
class TownInfoView;

// The interface of a town visit: the town's name and the card of what is selected above, the hero and the
// proposal below, and the summing-up of the hero's life that takes their place at a wedding.
class TownHud {
 public:
  TownHud(Widget& topRow, Widget& stage, Widget& bottomRow);

  Button& ProposeButton() const { return *_proposeButton; }

  void Show(Town& town);
  // Without a mate the card tells about the town.
  void Select(const Town& town, Character* mate);
  void HideChoice();

  void ShowFameResults(const Character& hero);
  // As `progress` goes from 0 to 1 the rows fold away and the results appear.
  void RevealFameResults(float progress);
  void PulseFameResults();
  void HideFameResults();

 private:
  void BuildFameResults(Widget& stage);

  Widget& _topRow;
  Widget& _bottomRow;
  Text* _titleText = nullptr;
  Widget* _card = nullptr;
  MateInfoView* _mateInfoView = nullptr;
  TownInfoView* _townInfoView = nullptr;
  Widget* _plate = nullptr;
  RequirementView* _requirementView = nullptr;
  Widget* _hint = nullptr;
  Text* _hintText = nullptr;
  Button* _proposeButton = nullptr;
  Widget* _fameResultsUI = nullptr;
  Text* _fameResultsTitle = nullptr;
  Image* _fameResultsIcon = nullptr;
  Text* _fameResultsText = nullptr;
};

}  // namespace bw

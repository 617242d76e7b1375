#pragma once

#include "engine/ui/image.h"

namespace bw {

class DataBinding;
class LootCalloutTarget;
class SlidingPanel;
class Text;

// Which of the seven fame icons stands for this much fame.
int FameTier(int fame);
const Sprite* FameSprite(int fame);

// The hero's fame and the best ever reached, with the buttons for the quests, the blueprints and the pause.
class FamePanel : public Widget {
 public:
  FamePanel();

  // The game manager points this at the hero.
  DataBinding& FameBinding() const { return *_fameBinding; }
  void SetTargetValue(int fame);

  // Rises with the hero's fame, and is kept in the global data file.
  int TopFame() const { return _topFame; }
  void SetTopFame(int fame);
  // The tutorial has no best fame.
  void SetTopFamePanelVisibility();

  bool QuestPipVisible() const { return _questPip->Visible(); }
  void SetQuestPipVisible(bool visible) { _questPip->SetVisible(visible); }

  // What shows the hero's fame.
  Widget& Plate() const { return *_plate; }
  LootCalloutTarget& CalloutTarget() const { return *_calloutTarget; }
  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;

 private:
  void BuildPlate();
  void BuildButtons();

  int _topFame = std::numeric_limits<int>::min();
  Widget* _plate = nullptr;
  Image* _icon = nullptr;
  Text* _text = nullptr;
  Widget* _topFameRow = nullptr;
  Text* _topFameText = nullptr;
  Widget* _questPip = nullptr;
  DataBinding* _fameBinding = nullptr;
  LootCalloutTarget* _calloutTarget = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw

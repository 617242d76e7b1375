#pragma once

#include <vector>

#include "encounters/town/deck.h"
#include "engine/ui/control.h"

namespace bw {

class FlipCard;
class Readout;
class SlidingPanel;

// The board of face-down cards that decides what the child inherits. Its cards are named "Card 0" and so on.
class MatingGame : public Widget {
 public:
  // What the turned cards hold flies to `calloutTarget`.
  explicit MatingGame(const SceneObject& calloutTarget) : Widget(Overlay()), _calloutTarget(calloutTarget) {}

  // Keeps money out of the next deal.
  bool BlockMoney() const { return _blockMoney; }
  void SetBlockMoney(bool block) { _blockMoney = block; }

  // Deals the cards and slides in. The board slides out again once the child has everything that was turned.
  void Open(DeckRecipe recipe, int flips);
  void OnAutoFlipClicked();

  const std::vector<FlipCard*>& Cards() const { return _cards; }
  int FlipsRemaining() const { return _flipsRemaining; }
  // The panel that holds the cards.
  Widget& Board() const { return *_board; }
  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // How many cards of a kind have been turned, out of all there are.
  struct Tally {
    bool (*counts)(const Loot&);
    int found = 0;
    Readout* readout = nullptr;
  };

  void BuildStatPanel();
  void RefreshCounters();
  std::vector<FlipCard*> FaceDownCards() const;
  void LockCards();
  void SetDimmed(bool dimmed);
  void DoAllRevealType(int hints);
  void Turn(FlipCard& card);

  Routine Play();
  Routine DoTurn(FlipCard& card);
  Routine AutoFlip();
  Routine Collect(FlipCard& card);
  Routine DeliverPendingTraits();
  Routine WaitForCards();

  const SceneObject& _calloutTarget;
  SlidingPanel* _slidingPanel = nullptr;
  Widget* _board = nullptr;
  Widget* _statPanel = nullptr;
  Button* _autoFlipButton = nullptr;
  std::vector<FlipCard*> _cards;

  Readout* _flipsRemainingText = nullptr;
  Tally _rareCards{IsLootRare};
  Tally _traitCards{IsLootTrait};
  int _flipsRemaining = 0;
  bool _blockMoney = false;
  // The turns, hints and flights that are under way.
  std::vector<RoutineHandle> _cardRoutines;
  std::vector<EquipmentPtr> _pendingTraits;
};

}  // namespace bw

#pragma once

#include <array>

#include "encounters/event_sequence.h"
#include "places/shops/shop.h"

namespace bw {

class Image;
class ShopLootView;
class Text;

// The inside of a shop. A first click on an offer walks the hero to it and describes it; a second one makes
// the trade. Its source is a Shop.
class ShopEvent : public EventSequence {
 public:
  static constexpr EventType kType = EventType::Shop;
  static constexpr int kNoSelection = -1;

  ShopEvent() : EventSequence(kType) {}

  int SelectedIndex() const { return _selectedIndex; }
  void OnItemClicked(int index);

  void StartSequence(IActionable* source) override;
  void DoSelectedAction() override { OnItemClicked(_selectedIndex); }
  void OnExitSignClicked() override;

 protected:
  void OnCreate() override;
  void PlaySequence() override { OnItemClicked(0); }
  void CleanUp() override;
  void MoveSelection(int step) override;

 private:
  void BuildStands();
  void BuildHeroPanel();
  void BuildItemPanel();

  bool IsSelling() const;
  bool IsOnOffer(int index) const;
  void SetSelectedIndex(int index);
  void RefreshSelection();
  const char* HintTerm() const;

  Routine Select(int index);
  Routine Buy(int index);
  Routine Leave();

  Shop* _hostShop = nullptr;
  int _selectedIndex = kNoSelection;
  RoutineHandle _choiceRoutine;
  std::array<ShopLootView*, Shop::kMaxOffers> _lootViews{};
  Text* _titleText = nullptr;
  Widget* _selectedItem = nullptr;
  Image* _selectedItemIcon = nullptr;
  Text* _selectedItemName = nullptr;
  Text* _selectedItemDescription = nullptr;
  Text* _hintText = nullptr;
};

}  // namespace bw

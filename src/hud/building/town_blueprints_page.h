#pragma once

#include <array>

#include "engine/ui/text.h"
#include "hud/building/book_spread.h"

namespace bw {

class TownInfoView;
struct TownType;

// The town types in the blueprint book: what it takes to make each, and what it then offers.
class TownBlueprintsPage : public BookSpread {
 protected:
  void OnCreate() override;

 private:
  void AddInfoArea();
  void PopulateInfoUI(const TownType& type);

  Image* _comboPortrait = nullptr;
  Text* _nameText = nullptr;
  Text* _conditionText = nullptr;
  Widget* _buildingSetRow = nullptr;
  TownInfoView* _townInfoView = nullptr;
};

}  // namespace bw

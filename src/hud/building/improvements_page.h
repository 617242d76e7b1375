#pragma once

#include "engine/ui/text.h"
#include "hud/building/book_spread.h"
#include "world/nodes/node_type.h"

namespace bw {

// The improvements in the blueprint book: a row for each culture, from what a plot offers to its upgrades.
class ImprovementsPage : public BookSpread {
 public:
  // In the order of the page.
  std::vector<NodeType> Improvements() const;

  void TurnTo() override;

 protected:
  void OnCreate() override;

 private:
  struct Listing {
    NodeType type;
    Image* portrait;
    // The generation that unlocks it.
    Text* lockText;
  };

  void AddFamily(NodeType first);
  void AddListing(Widget& row, NodeType type, NodeType builtOn);
  void AddInfoArea();

  void PopulateInfoUI(NodeType type, NodeType builtOn);

  std::vector<Listing> _listings;
  Image* _infoPortrait = nullptr;
  Text* _nameText = nullptr;
  Text* _lockedNameText = nullptr;
  Text* _descriptionText = nullptr;
  Text* _originText = nullptr;
  Text* _lifespanText = nullptr;
  Image* _cultureIcon = nullptr;
  Text* _cultureText = nullptr;
};

}  // namespace bw

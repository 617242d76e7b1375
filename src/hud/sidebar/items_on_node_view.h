#pragma once

#include <array>

#include "engine/ui/widget.h"

namespace bw {

class LootHost;
class LootView;
class Node;

// The first few items that lie on the hero's node, to be picked up with a click. Hidden when there are none.
class ItemsOnNodeView : public Widget {
 public:
  static constexpr int kMaxItemsOnGround = 3;

  ItemsOnNodeView() : Widget(Sized(kFill, kFit), InColumn(0)) {}

  Node* TargetNode() const { return _targetNode; }
  void SetTargetNode(Node* node);
  void Refresh();
  void ItemClicked(int index);

 protected:
  void OnCreate() override;

 private:
  std::vector<LootHost*> ItemHosts() const;

  Ref<Node> _targetNode;
  std::array<LootView*, kMaxItemsOnGround> _itemsOnNodeViews{};
};

}  // namespace bw

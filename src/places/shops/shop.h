#pragma once

#include "world/nodes/node.h"

namespace bw {

// The base of the places where the hero trades. Entering one opens the shop encounter on its offers.
class Shop : public Node {
 public:
  using Node::Node;

  // What the hero gets, and what the hero gives for it. The item is null once it has been bought.
  struct Offer {
    LootPtr item;
    LootPtr price;
  };
  static constexpr int kMaxOffers = 3;

  const std::vector<Offer>& Offers() const { return _offers; }
  void SetOffers(std::vector<Offer> offers) { _offers = std::move(offers); }
  void MarkSold(int index) { _offers.at(index).item = nullptr; }

  void PlayerEnters() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  std::vector<Offer> _offers;
};

}  // namespace bw

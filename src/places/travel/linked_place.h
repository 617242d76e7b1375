#pragma once

#include "world/nodes/node.h"

namespace bw {

// Puts the hero on `destination` at once, without a year passing, and shows what lies round it.
void TravelTo(Node& destination);

// A place that can be paired with another of its kind. While it is, entering it takes the hero there.
class LinkedPlace : public Node {
 public:
  using Node::Node;

  void PlayerEnters() override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  LinkedPlace* Partner() const { return _partner; }
  // Links both ways. A partner that is replaced is left without one.
  void SetPartner(LinkedPlace* partner);
  virtual void OnPartnerChanged() {}
  void OnDestroy() override;

 private:
  void SetOwnEnd(LinkedPlace* partner);

  Ref<LinkedPlace> _partner;
};

}  // namespace bw

#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// A boulder that blocks its cell until a strong hero breaks it, for good. It looks like its area.
class Rock : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  void Initialize() override;
  void DoAction() override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  void UseAreaSprites();
};

}  // namespace bw

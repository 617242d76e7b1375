#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// A wood with a small find in it, anew for each generation. It looks like its area.
class Forest : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  void Initialize() override;
  void DoAction() override { RunAction(Search()); }
  void OnNewGenerationStarted() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  void UseAreaSprites();
  Routine Search();

  // Only kept for the save.
  bool _isHaunted = false;
};

}  // namespace bw

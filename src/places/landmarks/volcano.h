#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Rumbles for a century or so, erupts, floods the open ground beside it, and lies dormant (cleared) for a
// while.
class Volcano : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  // The year of its next change, either way.
  int EruptionYear() const { return _eruptionYear; }
  void GoActive();
  void GoDormant();

  void SetSortingOrder(int order) override;
  void DoAction() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 protected:
  void OnCreate() override;

 private:
  void RefreshSmoke();
  void OnYearChanged(int year);
  void Erupt();

  int _eruptionYear = 0;
  Graphic* _smoke = nullptr;
};

}  // namespace bw

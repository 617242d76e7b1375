#pragma once

#include "places/clearable/clearable_node.h"

namespace bw {

// Looks like open ground until a hero is famous enough, and then pays out a hoard, once.
class HiddenCave : public ClearableNode {
 public:
  using ClearableNode::ClearableNode;

  static constexpr int kFameToAppear = 10000;
  static constexpr int kHoard = 10000;

  bool Hidden() const;
  void SetHidden(bool hidden);

  void Initialize() override;
  bool HasAction() override { return !Cleared() && !Hidden(); }
  void DoAction() override;
  void OnNewGenerationStarted() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {kFameToAppear, kHoard}; }
  void OnCreate() override;

 private:
  void OnYearChanged();
  Routine Plunder();
};

}  // namespace bw

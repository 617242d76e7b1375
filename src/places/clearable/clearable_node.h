#pragma once

#include "world/nodes/node.h"

namespace bw {

// The base of the places that the hero clears by stepping on them. It keeps the reward, and bars the way to
// anybody who lacks the required strength.
class ClearableNode : public Node {
 public:
  explicit ClearableNode(const NodeTemplate& nodeTemplate);

  // 0 lets everybody in.
  int RequiredStrength() const { return _requiredStrength; }
  bool Cleared() const;
  void SetCleared(bool cleared);
  // May be null.
  const LootPtr& GetLoot() const { return _loot; }
  void SetLoot(LootPtr loot) { _loot = std::move(loot); }

  void Initialize() override;
  bool CharacterCanMoveTo(const Character* character) const override;
  bool HasAction() override { return !Cleared(); }
  // A place that takes no strength can be cleared again by each generation.
  void OnNewGenerationStarted() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 protected:
  // The required strength.
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_requiredStrength}; }
  bool HeroIsStrongEnough() const;
  Routine HandOverLoot() const;

 private:
  int _requiredStrength;
  LootPtr _loot;
};

}  // namespace bw

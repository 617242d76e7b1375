#pragma once

#include "places/water/water.h"

namespace bw {

// An islet with a treasure to dig up, anew for each generation.
class Oasis : public Water {
 public:
  explicit Oasis(const NodeTemplate& nodeTemplate);

  const LootPtr& GetLoot() const { return _loot; }

  const Sprite* InspectionSprite() const override { return Template().sprite; }
  void Initialize() override;
  bool HasAction() override;
  void DoAction() override { RunAction(Dig()); }
  void OnNewGenerationStarted() override;

  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  void DrawTreasure();
  Routine Dig();

  float _keyChance;
  std::vector<EquipmentType> _treasures;
  LootPtr _loot;
};

}  // namespace bw

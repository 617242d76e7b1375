#pragma once

#include "characters/hero.h"

namespace bw {

class ActionGrid;
class CharacterControllerHuman;
class Town;
struct EquipmentTemplate;

// The hero that the player steers. There is one, and it is never destroyed: at each hand-over it becomes its
// own child. Its turn action celebrates a new life stage, or uses what it carries (player_actions.cpp).
class Player : public Hero {
 public:
  using Hero::Hero;

  // Starts a new life. The slots stay as they are.
  void Reset() { InitializeInternal(); }

  Town* HomeTown() const;
  void SetHomeTown(Town* town);
  CharacterControllerHuman& HumanController() const;
  ActionGrid& GetActionGrid() const;

  // The stage waits for its celebration at the next turn start.
  void SetCurrentLifeStage(LifeStage stage) override { _pendingLifeStage = stage; }
  bool HasAction() override;
  void DoAction() override;

  // Receives a trait, and asks which one it replaces when both slots are full. Ends after the answer.
  Routine DoTraitChoice(EquipmentPtr trait);
  RoutineHandle ChooseTraitToReplace(EquipmentPtr trait);

  // Makes the child look like its parents.
  void BlendGenes(const Hero& parent1, const Hero& parent2);

  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  void InitializeInternal() override;

 private:
  bool RepairIsDue() const;
  bool MilestoneIsDue() const;
  Routine Repair();
  Routine ReadMap();
  Routine CallAirship();
  Routine CelebrateMilestone();
  EquipmentPtr FindEquipmentWith(bool EquipmentTemplate::* ability) const;

  LifeStage _pendingLifeStage = LifeStage::Child;
  Ref<Town> _homeTown;
};

}  // namespace bw

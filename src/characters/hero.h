#pragma once

#include "characters/character.h"
#include "characters/life_stages.h"
#include "characters/rig/character_rig_part.h"

namespace bw {

// A human: the player's hero, a mate or a retired parent. It grows through the life stages, each with its own
// strength and look, and leaves a gravestone.
class Hero : public Character {
 public:
  using Character::Character;

  LifeStage CurrentLifeStage() const { return _currentLifeStage; }
  virtual void SetCurrentLifeStage(LifeStage stage);
  // Enters the stage that goes with the age.
  void CheckLifeStage();

  // Its own colour, also once the hair has turned grey.
  Color HairColor() const override { return _hairColor; }
  void SetHairColor(Color color) override;
  // Which Head, Facial_Hair, Nose or Hair it has as a grown-up; -1 for none. Other parts have no variants.
  int GetVariantIndex(CharacterRigPart part) const;
  void SetVariantIndex(CharacterRigPart part, int index);
  // Takes the rig, gender, strength, stage, hair colour and variants of `source`.
  void CopyLikeness(const Hero& source);

  void RefreshLifeStageAppearance();
  void RefreshHairColor();
  // The sparkle of a new stage.
  void PlayEffect();

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 protected:
  void InitializeInternal() override;
  void OnRemainingLifeChanged(int remainingLife) override;
  void Die() override;

  // Takes on the look of a stage, and returns the strength that the change is worth.
  int EnterLifeStage(LifeStage stage);

 private:
  LifeStage _currentLifeStage = LifeStage::Child;
  LifeStageAges _lifeStageAges{};
  Color _hairColor;
  std::array<int, 4> _variantIndices{-1, -1, -1, -1};
};

}  // namespace bw

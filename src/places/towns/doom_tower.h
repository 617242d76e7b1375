#pragma once

#include "places/towns/town.h"

namespace bw {

class WarningGlow;

// The town that counts the generations until doom. Offerings in all the pots around it win time. At 0 it
// breaks and lets out the area's boss, who rains meteors on the hero's towns until killing it reseals the
// tower.
class DoomTower : public Town {
 public:
  using Town::Town;

  // Goes on falling below 0 while the tower is broken.
  int GenerationsToDoom() const { return _generationsToDoom; }
  void SetGenerationsToDoom(int generations);
  // Years until the next strike, while the boss lives.
  int MeteorTimer() const { return _meteorTimer; }
  bool IsBroken() const;

  // Listens to the offering pots that now stand in its area.
  void RefreshOfferingPots();

  std::string GetTypeName() const override;
  void Initialize() override;
  void OnNewGenerationStarted() override;
  bool HasAction() override { return _meteorTimer <= 0; }
  void DoAction() override;
  void RefreshTownType() override;
  void RefreshMateCountCallout() override;

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  void OnCreate() override;

  void OnYearChanged(int currentYear) override;
  void SpawnHero() override {}
  Hero& CreateMate(bool rare) override;
  void RestoreTownType() override;

 private:
  static constexpr int kMaxGenerations = 15;
  static constexpr int kYearsBetweenStrikes = 30;

  void OnOfferingPotCleared();
  void EmptyOfferingPots() const;
  void OnDoomTowerBroken();
  void Reseal();
  Routine DoMeteorStrike();

  // One more than it ever shows: the start of the first generation counts down too.
  int _generationsToDoom = kMaxGenerations + 1;
  int _meteorTimer = kYearsBetweenStrikes;
  WarningGlow* _glow = nullptr;
};

}  // namespace bw

#pragma once

#include "places/towns/town.h"
#include "places/towns/town_type.h"

namespace bw {

// A town that holds still for the lesson: it has no owner, keeps its type whatever is built beside it, hands
// down no traits, and its one mate waits for life.
class TutorialTown : public Town {
 public:
  explicit TutorialTown(const NodeTemplate& nodeTemplate);

  Hero& Mate() const;
  // The gold that the mate asks for, and any who comes after.
  void SetMateWish(int gold);

  void RefreshTownType() override;
  void RefreshMates(bool destroyCurrentMates) override;

 protected:
  void OnCreate() override;
  void OnYearChanged(int /*currentYear*/) override { RefreshMateCountCallout(); }
  Hero& CreateMate(bool rare) override;

 private:
  int _mateWish = 0;
  TownType _plainType;
};

}  // namespace bw

#pragma once

#include "places/towns/town.h"
#include "places/towns/town_type.h"

namespace bw {

// A town that holds still for the lesson: it has no owner, keeps its type whatever is built beside it, hands
// down no traits, and its one mate waits for as long as it takes.
class TutorialTown : public Town {
 public:
  explicit TutorialTown(const NodeTemplate& nodeTemplate);

  Hero& Mate() const;

  void RefreshTownType() override;
  void RefreshMates(bool destroyCurrentMates) override;

 protected:
  void OnYearChanged(int /*currentYear*/) override { RefreshMateCountCallout(); }

 private:
  TownType _plainType;
};

}  // namespace bw

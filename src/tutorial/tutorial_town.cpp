#include "tutorial/tutorial_town.h"

#include "characters/hero.h"

namespace bw {

TutorialTown::TutorialTown(const NodeTemplate& nodeTemplate)
    : Town(nodeTemplate), _plainType(*GetTownType("Town")) {
  _plainType.traits.clear();
}

Hero& TutorialTown::Mate() const { return *Mates().front(); }

void TutorialTown::RefreshTownType() {
  SetTownType(&_plainType);
  SetMateCountLimit(1);
  RefreshMates(/*destroyCurrentMates=*/false);
}

// Only a mate who has been taken, or has died waiting, is replaced.
void TutorialTown::RefreshMates(bool /*destroyCurrentMates*/) {
  Town::RefreshMates(/*destroyCurrentMates=*/false);
}

}  // namespace bw

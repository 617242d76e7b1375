/*
 * Pins a town's type and mate limit, and keeps one wish for gold that it applies on two paths: to
 * the mate present when it is set, and to each one created later.
 */
#include "tutorial/tutorial_town.h"

#include "characters/hero.h"
#include "loot/loot_factory.h"

namespace bw {

TutorialTown::TutorialTown(const NodeTemplate& nodeTemplate)
    : Town(nodeTemplate), _plainType(*GetTownType("Town")) {
  // A copy of the "Town" type, so that clearing its traits leaves the shared one as it was.
  _plainType.traits.clear();
}

// Needs a mate to be present, as the front of the list is dereferenced.
Hero& TutorialTown::Mate() const { return *Mates().front(); }

void TutorialTown::SetMateWish(int gold) {
  _mateWish = gold;
  Mate().SetMateRequirement(LootFactory::Create(StatBonusType::Money, gold));
  RefreshMateCountCallout();
}

void TutorialTown::RefreshTownType() {
  SetTownType(&_plainType);
  SetMateCountLimit(1);
  RefreshMates(/*destroyCurrentMates=*/false);
}

// Only a mate who has been taken, or has died waiting, is replaced.
void TutorialTown::RefreshMates(bool /*destroyCurrentMates*/) {
  Town::RefreshMates(/*destroyCurrentMates=*/false);
}

void TutorialTown::OnCreate() {
  Town::OnCreate();
  Object().SetName("Base");
}

Hero& TutorialTown::CreateMate(bool rare) {
  Hero& mate = Town::CreateMate(rare);
  // Zero means that no wish has been set, and the mate keeps what Town::CreateMate set up.
  if (_mateWish > 0) mate.SetMateRequirement(LootFactory::Create(StatBonusType::Money, _mateWish));
  return mate;
}

}  // namespace bw

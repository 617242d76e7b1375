/*
 * Tries once a year to release the boss, then queues its own action to announce it. At other times
 * that action simply completes.
 */
#include "places/clearable/spirit_statue.h"

#include "core/game_manager.h"
#include "places/events/announce.h"
#include "places/release_boss.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kFameBonus = 1000;

}  // namespace

void SpiritStatue::DoAction() {
  if (IsTimeToAnnounce()) {
    Announce(*this, SpecialEventType::SpiritStatue);
  } else {
    ReportActionComplete();
  }
}

void SpiritStatue::OnCreate() {
  ClearableNode::OnCreate();
  GameManager::Instance().YearChanged.Subscribe(this, &SpiritStatue::OnYearChanged);
}

void SpiritStatue::OnYearChanged() {
  if (Cleared() || !HeroIsStrongEnough() || !HostWorldArea()->IsDiscovered()) return;
  // If no boss is released, the statue stays uncleared and tries again the next year.
  if (!ReleaseBoss(*this, kFameBonus)) return;
  SetCleared(true);
  GameManager::Instance().AddAction(*this);
}

}  // namespace bw

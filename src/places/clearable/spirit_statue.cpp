#include "places/clearable/spirit_statue.h"

#include "characters/character.h"
#include "core/game_manager.h"
#include "places/events/announce.h"
#include "quests/kill_quest.h"
#include "quests/quest_factory.h"
#include "quests/quest_manager.h"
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
  WorldArea& area = *HostWorldArea();
  area.SpawnBoss();
  Character* boss = area.Boss();
  if (!boss) return;

  SetCleared(true);
  AddCharacter(*boss, /*moveCharacter=*/true, /*initialize=*/false);
  const QuestPtr quest = QuestFactory::CreateKillBoss(boss, area.Difficulty(), kFameBonus);
  quest->SetDiscovered(true);
  GameManager::Instance().GetQuestManager().AddQuest(quest, &area);
  GameManager::Instance().AddAction(*this);
}

}  // namespace bw

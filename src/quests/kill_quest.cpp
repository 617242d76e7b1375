/*
 * Completes a quest when its target dies, and passes the death of a boss on to the boss checklist
 * and the platform's counters. SetTarget does the wiring, for a new quest as well as for a loaded
 * one.
 */
#include "quests/kill_quest.h"

#include "characters/character.h"
#include "core/game_manager.h"
#include "core/saves/references.h"
#include "engine/base/log.h"
#include "quests/checklist_quest.h"
#include "store/platform.h"
#include "world/world.h"

namespace bw {

void KillQuest::SetTarget(Character* target) {
  // The old subscription goes first, so that a former target's death no longer completes the
  // quest.
  _targetDeath.Cancel();
  _target = target;
  if (!target) return;
  // Noted in advance, because the checklist and the counters need the area once the target has
  // died.
  _targetArea = target->HostWorldArea();
  _targetDeath = target->Died.Subscribe(this, &KillQuest::OnTargetDied);
  // A target that is dead already completes the quest at once, without waiting for the event.
  if (target->Dead()) OnTargetDied();
}

void KillQuest::SaveObjects(BinaryWriter& writer) const {
  Quest::SaveObjects(writer);
  writer.WriteInt16(FameReward());
}

void KillQuest::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Quest::LoadObjects(reader, saveFileVersion);
  SetFameReward(reader.ReadInt16());
}

void KillQuest::SaveConnections(BinaryWriter& writer) const { WriteOptionalCharacter(writer, _target); }

void KillQuest::LoadConnections(BinaryReader& reader, int /*saveFileVersion*/) {
  SetTarget(ReadOptionalCharacter(reader));
}

void KillQuest::OnTargetDied() {
  SetComplete(true);
  if (!_target->IsBoss()) return;
  Log::Info("Boss killed!");
  const auto* world = dynamic_cast<const World*>(&GameManager::Instance().GetWorld());
  if (world && world->GetKillAllBossesQuest()) world->GetKillAllBossesQuest()->OnItemChecked(_targetArea);
  if (Platform* platform = Platform::Instance()) {
    // One counter rises for each death, not both; an unknown area counts as any boss.
    const bool isFinal = _targetArea && _targetArea->Kind() == AreaKind::Volcano;
    ++(isFinal ? platform->FinalBossKilled : platform->AnyBossKilled);
    platform->CheckAchievementConditions();
  }
}

}  // namespace bw

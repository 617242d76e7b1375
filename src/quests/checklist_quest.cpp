/*
 * Tracks which areas are done, one flag for each index in the world's list of areas. OnItemChecked
 * sets a flag and completes the quest once the number of set flags equals the list's size. Because
 * flags go by index, a save fits only a world with the same areas in the same order.
 */
#include "quests/checklist_quest.h"

#include "core/game_manager.h"
#include "engine/storage/binary.h"
#include "store/platform.h"
#include "world/world_base.h"

namespace bw {

void ChecklistQuest::SetTotalListItems(int count) {
  // The same count keeps the ticks made so far; another one clears them all through Reset.
  if (count == TotalListItems()) return;
  _targetList.resize(count);
  Reset();
}

void ChecklistQuest::OnItemChecked(const WorldArea* area) {
  const int index = GameManager::Instance().GetWorld().GetWorldAreaIndex(area);
  // An index outside the list is ignored, and ticking an area twice counts once, since the total
  // is taken from the flags.
  if (index >= 0 && index < TotalListItems()) _targetList[index] = true;
  Platform* platform = Platform::Instance();
  // This game's own count: adding one to the store's would count areas seen in another slot, too.
  if (platform && Type() == QuestType::VisitAllWorlds) platform->TotalWorldsVisited = Completed();
  if (Completed() != TotalListItems()) return;
  SetComplete(true);
  if (platform) platform->CheckAchievementConditions();
}

std::string ChecklistQuest::GetDescription() const { return DescribeProgress(Completed(), TotalListItems()); }

void ChecklistQuest::Reset() {
  Quest::Reset();
  _targetList.assign(_targetList.size(), false);
  // Has to follow the clearing, which would wipe the tick. In a world of one area it completes the
  // quest at once.
  if (Type() == QuestType::VisitAllWorlds) OnItemChecked(GameManager::Instance().PlayerHostWorldArea());
}

void ChecklistQuest::SaveObjects(BinaryWriter& writer) const {
  Quest::SaveObjects(writer);
  const int count = writer.WriteCount(_targetList.size());
  for (int i = 0; i < count; ++i) writer.WriteBool(_targetList[i]);
}

void ChecklistQuest::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Quest::LoadObjects(reader, saveFileVersion);
  // With another count the list would be complete at every reset, or never.
  const int count = reader.ReadUInt8();
  BinaryReader::Require(count == std::ssize(GameManager::Instance().GetWorld().WorldAreas()),
                        "a checklist does not hold one check for each area of the world");
  // Filled directly rather than through SetTotalListItems, whose reset would discard the ticks.
  _targetList.clear();
  for (int i = 0; i < count; ++i) _targetList.push_back(reader.ReadBool());
}

int ChecklistQuest::Completed() const { return static_cast<int>(std::ranges::count(_targetList, true)); }

}  // namespace bw

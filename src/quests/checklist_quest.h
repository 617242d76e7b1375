#pragma once

#include <vector>

#include "quests/quest.h"

namespace bw {

class WorldArea;

// Keeps a tick for each area of the world, and is complete when it has them all.
class ChecklistQuest : public Quest {
 public:
  using Quest::Quest;

  int TotalListItems() const { return static_cast<int>(_targetList.size()); }
  // A change resets the quest.
  void SetTotalListItems(int count);
  // Null, or an area of another world, ticks nothing.
  void OnItemChecked(const WorldArea* area);

  std::string GetDescription() const override;
  // The quest to visit every area starts with the hero's own ticked.
  void Reset() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 private:
  int Completed() const;

  std::vector<bool> _targetList;
};

// Ticked by the kill quests of the bosses.
class KillAllBossesQuest : public ChecklistQuest {
 public:
  using ChecklistQuest::ChecklistQuest;
};

}  // namespace bw

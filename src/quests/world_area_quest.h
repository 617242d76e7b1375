#pragma once

#include <vector>

#include "quests/quest.h"

namespace bw {

class Node;
class WorldArea;

// A quest that watches one area, from its creation on.
class WorldAreaQuest : public Quest {
 public:
  WorldAreaQuest(const QuestTemplate& questTemplate, WorldArea& area);

  WorldArea* GetWorldArea() const;

 private:
  Ref<WorldArea> _worldArea;
};

// Complete when a place of its template's kind is built in the area.
class BuildQuest : public WorldAreaQuest {
 public:
  BuildQuest(const QuestTemplate& questTemplate, WorldArea& area);

 private:
  void OnNodePlaced(Node* node);
};

// Complete when every place of its template's kind in the area is cleared, and so at once if there is none.
class ClearQuest : public WorldAreaQuest {
 public:
  ClearQuest(const QuestTemplate& questTemplate, WorldArea& area);

  std::string GetDescription() const override;
  void Reset() override;

 private:
  std::vector<Node*> TargetNodes() const;
  int NodesCleared() const;
  void WatchTargets();
  void CompleteIfAllCleared();
};

// Complete when the area is discovered.
class DiscoveryQuest : public WorldAreaQuest {
 public:
  DiscoveryQuest(const QuestTemplate& questTemplate, WorldArea& area);
};

}  // namespace bw

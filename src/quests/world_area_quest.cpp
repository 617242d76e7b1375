/*
 * Completes quests from what happens in one world area. Each concrete quest subscribes itself to
 * an event in its constructor, and its handler decides whether the quest is complete. Building and
 * discovery wait for the area's own event, while clearing listens to the places and also looks at
 * their present state.
 */
#include "quests/world_area_quest.h"

#include "places/clearable/node_cleared_handler.h"
#include "store/platform.h"
#include "world/world_area.h"

namespace bw {

WorldAreaQuest::WorldAreaQuest(const QuestTemplate& questTemplate, WorldArea& area)
    : Quest(questTemplate), _worldArea(&area) {}

WorldArea* WorldAreaQuest::GetWorldArea() const { return _worldArea; }

BuildQuest::BuildQuest(const QuestTemplate& questTemplate, WorldArea& area)
    : WorldAreaQuest(questTemplate, area) {
  area.NodePlaced.Subscribe(this, &BuildQuest::OnNodePlaced);
}

void BuildQuest::OnNodePlaced(Node* node) {
  if (node->Type() != Template().nodeType) return;
  SetComplete(true);
  Platform* platform = Platform::Instance();
  // The first test has matched the node to the template, so only a quest that asks for a monument
  // counts one. The counter goes up before the conditions are checked, so that they see it.
  if (!platform || node->Type() != NodeType::Monument) return;
  ++platform->MonumentBuilt;
  platform->CheckAchievementConditions();
}

ClearQuest::ClearQuest(const QuestTemplate& questTemplate, WorldArea& area)
    : WorldAreaQuest(questTemplate, area) {
  WatchTargets();
}

std::string ClearQuest::GetDescription() const {
  // An oasis has a quest to itself, and completes it when it is dug.
  if (Template().nodeType == NodeType::Oasis) return Quest::GetDescription();
  return DescribeProgress(NodesCleared(), static_cast<int>(TargetNodes().size()));
}

void ClearQuest::Reset() {
  Quest::Reset();
  // Follows the base reset, since it may complete the quest again at once if the places are still
  // cleared.
  WatchTargets();
}

std::vector<Node*> ClearQuest::TargetNodes() const { return GetWorldArea()->FindNodes(Template().nodeType); }

// Counted afresh each time, because a place may stop being cleared: a lair wakes again.
int ClearQuest::NodesCleared() const {
  // A place without a handler counts as not cleared, though it is part of the total.
  return static_cast<int>(std::ranges::count_if(TargetNodes(), [](const Node* node) {
    return node->ClearedHandler() && node->ClearedHandler()->Cleared();
  }));
}

void ClearQuest::WatchTargets() {
  for (const Node* node : TargetNodes()) {
    NodeClearedHandler* handler = node->ClearedHandler();
    if (!handler) continue;
    // Reset comes through here again, and without this a handler would hold two subscriptions.
    handler->NodeCleared.Unsubscribe(this);
    handler->NodeCleared.Subscribe(this, &ClearQuest::CompleteIfAllCleared);
  }
  // Places cleared before the quest began to watch raise no further event, so the state is checked
  // here too.
  CompleteIfAllCleared();
}

void ClearQuest::CompleteIfAllCleared() {
  if (NodesCleared() == std::ssize(TargetNodes())) SetComplete(true);
}

DiscoveryQuest::DiscoveryQuest(const QuestTemplate& questTemplate, WorldArea& area)
    : WorldAreaQuest(questTemplate, area) {
  area.Discovered.Subscribe(this, [this] { SetComplete(true); });
}

}  // namespace bw

#pragma once

#include "engine/ui/widget.h"
#include "loot/loot_types.h"

namespace bw {

class CharacterInspectionTab;
class CharacterView;
class InspectionTab;
class ItemsOnNodeView;
class LootCalloutTarget;
class Node;
class NodeInspectionTab;
class NodeView;
class SlidingPanel;
class Text;

// The panel on the right through which the player inspects one node: a tab for the hero, one for the place
// and one for everybody else who stands there.
class Sidebar : public Widget {
 public:
  // How much of the canvas it covers.
  static constexpr float kWidth = 330;

  Sidebar();

  // Once, when the game starts.
  void Initialize();

  Node* TargetNode() const { return _targetNode; }
  // Refreshes and raises TargetNodeChanged, also for the same node.
  void SetTargetNode(Node* node);
  Event<Node*> TargetNodeChanged;

  InspectionTab* SelectedTab() const { return _selectedTab; }
  // Null selects the hero's.
  void SetSelectedTab(InspectionTab* tab);
  CharacterInspectionTab& PlayerTab() const { return *_playerInspectionTab; }

  void Refresh();

  // Where loot flies to; null for what has no place to go.
  LootCalloutTarget* GetStatBonusTarget(StatBonusType type) const;
  LootCalloutTarget* GetLootTarget(const LootPtr& loot) const;

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }
  CharacterView& GetCharacterView() const { return *_characterView; }
  NodeView& GetNodeView() const { return *_nodeView; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  template <typename Tab>
  Tab& AddTab(std::string name);
  void RefreshHighlight();
  void RefreshEnemyTabs();
  void RefreshSelectedTab();
  void OnTabClicked(InspectionTab& tab);

  Ref<Node> _targetNode;
  Ref<InspectionTab> _selectedTab;
  bool _stale = false;
  SceneObject* _inspectionEffect = nullptr;
  Widget* _tabsPanel = nullptr;
  CharacterInspectionTab* _playerInspectionTab = nullptr;
  NodeInspectionTab* _nodeInspectionTab = nullptr;
  std::vector<CharacterInspectionTab*> _enemyInspectionTabs;
  CharacterView* _characterView = nullptr;
  NodeView* _nodeView = nullptr;
  ItemsOnNodeView* _itemsOnGround = nullptr;
  Text* _generationText = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw

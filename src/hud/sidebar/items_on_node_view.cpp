/*
 * Shows the equipment on one node in a fixed row of slots and turns a click into a queued game
 * action. The node's LootChanged event leads to Refresh, which takes a new list from ItemHosts. A
 * click takes a list of its own in the same way, so slot and list entry are matched by index
 * alone.
 */
#include "hud/sidebar/items_on_node_view.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "hud/views/loot_view.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "ui_kit/theme.h"
#include "world/nodes/node.h"

namespace bw {

void ItemsOnNodeView::SetTargetNode(Node* node) {
  // Null goes on to Refresh, which then finds no hosts and hides the view.
  if (node && node == _targetNode) return;
  if (_targetNode) _targetNode->LootChanged.Unsubscribe(this);
  _targetNode = node;
  if (node) node->LootChanged.Subscribe(this, &ItemsOnNodeView::Refresh);
  Refresh();
}

void ItemsOnNodeView::Refresh() {
  const auto hosts = ItemHosts();
  for (std::size_t i = 0; i < _itemsOnNodeViews.size(); ++i) {
    _itemsOnNodeViews[i]->SetVisible(i < hosts.size());
    // With two hosts, slots 0 and 1 show their loot and slot 2 is hidden and emptied. Hosts past
    // the third get no slot.
    _itemsOnNodeViews[i]->SetTargetValue(i < hosts.size() ? hosts[i]->GetLoot() : nullptr);
  }
  SetVisible(!hosts.empty());
}

void ItemsOnNodeView::ItemClicked(int index) {
  // Queued during a move, the pick-up would run when the hero has already walked away.
  GameManager& game = GameManager::Instance();
  const auto hosts = ItemHosts();
  if (!game.WaitingForPlayerMove() || index >= std::ssize(hosts)) return;

  // The list of hosts was taken before this drop, so `index` still means the clicked item even if
  // the drop changes what lies on the node.
  if (ThePlayer().Item1() && ThePlayer().Item2()) ThePlayer().DropItem(1);
  _itemsOnNodeViews[index]->SetVisible(false);
  game.AddAction(*hosts[index], 0);
}

void ItemsOnNodeView::OnCreate() {
  kit::Label(*this, "On The Ground", kit::Heading(19), Sized(kFill, 28));
  Widget& row = kit::Row(*this, Sized(kFill, kFit), 6);
  for (int i = 0; i < kMaxItemsOnGround; ++i) {
    _itemsOnNodeViews[i] = &row.Add<LootView>("Ground" + std::to_string(i + 1), Sized(62, 62));
    _itemsOnNodeViews[i]->Clicked.Subscribe(this, [this, i] { ItemClicked(i); });
  }
  SetVisible(false);
}

std::vector<LootHost*> ItemsOnNodeView::ItemHosts() const {
  if (!_targetNode) return {};
  std::vector<LootHost*> hosts = _targetNode->LootHosts();
  // A host whose loot is null fails the cast as well and is left out.
  std::erase_if(hosts, [](LootHost* host) { return !dynamic_cast<Equipment*>(host->GetLoot().get()); });
  return hosts;
}

}  // namespace bw

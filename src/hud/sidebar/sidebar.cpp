/*
 * Lets the player inspect one node through tabs that share a panel, on which either the character
 * page or the place page is shown. Refresh is the hub: it falls back to the hero's node when there
 * is no target, then renews the highlight, the tabs and the selection in that order. A click on a
 * tab goes straight to SetSelectedTab instead. A tab whose target is destroyed just sets _stale,
 * and OnLateUpdate then does the refresh. OnCreate has to build the tabs and pages before
 * Initialize or a refresh uses them.
 */
#include "hud/sidebar/sidebar.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/character_view.h"
#include "hud/sidebar/inspection_tab.h"
#include "hud/sidebar/items_on_node_view.h"
#include "hud/sidebar/node_view.h"
#include "loot/equipment.h"
#include "loot/stat_bonus.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

// The frame's right side lies beyond the screen.
constexpr float kOffScreen = 22;
constexpr float kTabsHeight = 72;
constexpr int kTabsThatFit = 4;

// Whether there is anything to see of the place itself.
bool IsVisiblePlace(const Node& node) { return node.Type() != NodeType::Empty && node.Renderer().Enabled(); }

// A border path keeps its tab even when its renderer is switched off.
bool HasNodeTab(const Node& node) { return IsVisiblePlace(node) || node.Type() == NodeType::BorderPath; }

}  // namespace

Sidebar::Sidebar() : Widget(At(Anchor::Right, {kWidth, 704})) {}

void Sidebar::Initialize() { _playerInspectionTab->SetTargetCharacter(&ThePlayer()); }

// The event comes last, so listeners find the tabs and pages already renewed. It passes
// _targetNode rather than `node`, because Refresh may have replaced null with the hero's node.
void Sidebar::SetTargetNode(Node* node) {
  _targetNode = node;
  _nodeView->SetSelectedNode(node);
  Refresh();
  TargetNodeChanged.Raise(_targetNode);
}

void Sidebar::SetSelectedTab(InspectionTab* tab) {
  if (!tab) tab = _playerInspectionTab;
  const bool changed = tab != _selectedTab;
  // Only a real change moves the selected mark and, further down, pulses the picture. The page
  // itself is filled again in either case, since the tab may have been given a new target.
  if (changed) {
    if (_selectedTab) _selectedTab->SetSelected(false);
    _selectedTab = tab;
    tab->SetSelected(true);
  }

  const auto* characterTab = dynamic_cast<CharacterInspectionTab*>(tab);
  Character* character = characterTab ? characterTab->TargetCharacter() : nullptr;
  _characterView->SetVisible(characterTab != nullptr);
  _nodeView->SetVisible(characterTab == nullptr);
  if (characterTab) {
    _characterView->SetSelectedCharacter(character);
  } else {
    _nodeView->SetSelectedNode(_nodeInspectionTab->TargetNode());
  }
  if (changed) characterTab ? _characterView->PulsePortrait() : _nodeView->PulsePicture();
  // On the place's tab `character` is null, so the ground items get no node and hide. They show up
  // only beside the hero.
  _itemsOnGround->SetTargetNode(character == &ThePlayer() ? character->HostNode() : nullptr);
}

void Sidebar::Refresh() {
  // Cleared before the early return below, so a refresh that finds no node isn't repeated every
  // frame.
  _stale = false;
  if (!_targetNode) _targetNode = ThePlayer().HostNode();
  if (!_targetNode) return;
  const int generation = GameManager::Instance().CurrentGeneration();
  _generationText->SetText(generation > 0 ? Localize("Generation {0}", generation) : "");
  RefreshHighlight();
  RefreshEnemyTabs();
  _nodeInspectionTab->SetVisible(HasNodeTab(*_targetNode));
  if (_nodeInspectionTab->Visible()) {
    _nodeInspectionTab->SetTargetNode(_targetNode);
    _nodeView->Refresh();
  }
  // Has to follow RefreshEnemyTabs, because it chooses from the tabs that were just added or
  // removed.
  RefreshSelectedTab();
}

LootCalloutTarget* Sidebar::GetStatBonusTarget(StatBonusType type) const {
  if (type == StatBonusType::Fame) return &GameManager::Instance().GetFamePanel().CalloutTarget();
  return _characterView->StatTarget(type);
}

LootCalloutTarget* Sidebar::GetLootTarget(const LootPtr& loot) const {
  if (const auto* bonus = dynamic_cast<StatBonus*>(loot.get())) return GetStatBonusTarget(bonus->Type());
  const auto* equipment = dynamic_cast<Equipment*>(loot.get());
  // Loot that isn't equipment gets -1, the same as equipment without a place, and so ends in null
  // below.
  const int index = equipment ? ThePlayer().GetAvailableLootIndex(loot) : -1;
  if (index < 0) return nullptr;
  // Traits and items have separate rows of targets, and the index counts within the row that
  // IsTrait picks.
  return equipment->IsTrait() ? &_characterView->TraitTarget(index) : &_characterView->ItemTarget(index);
}

void Sidebar::OnCreate() {
  _tabsPanel = &Add("Tabs Panel", At(Anchor::TopLeft, {kWidth - 28, kTabsHeight}, {22, 0}));
  _playerInspectionTab = &AddTab<CharacterInspectionTab>("Player Tab");
  _nodeInspectionTab = &AddTab<NodeInspectionTab>("Node Tab");

  Image& panel = kit::Panel(*this, Overlay({0, kTabsHeight - 8, -kOffScreen, 0}),
                            InColumn(4, {26, 24, kOffScreen + 14, 26}, Anchor::Top));
  _characterView = &panel.Add<CharacterView>("Character View");
  _nodeView = &panel.Add<NodeView>("Node View");
  _itemsOnGround = &panel.Add<ItemsOnNodeView>("Items On Ground");
  _generationText = &kit::Label(panel, "", kit::Heading(20), At(Anchor::Bottom, {240, 30}, {-5, 24}));
  Object().Add<TooltipGroup>();

  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Right);
  Button& pushAside = kit::IconButton(*this, "icons/arrow", At(Anchor::BottomLeft, {44, 48}, {-16, 14}));
  // The negative x scale mirrors the arrow.
  pushAside.Object().SetScale({-1, 1});
  pushAside.Clicked.Subscribe(this, [this] {
    SoundEffectsController::TogglePanelSound(false);
    _slidingPanel->SetOpen(false);
  });

  // The frame marks a place in the world, so it hangs from the scene's root and not from this
  // widget. RefreshHighlight moves it and switches it on or off.
  _inspectionEffect = &Scene::Root().AddChild("InspectionEffect");
  _inspectionEffect->Add<SpriteRenderer>(Sprites::Get("cursor/frame"), 0).SetColor(kit::kGold);
  _inspectionEffect->Add<Scaler>(ScalerSettings{.maxScale = 1.06F, .bounceOnStart = true});
  _inspectionEffect->SetActive(false);
  RequestLateUpdates();
}

template <typename Tab>
Tab& Sidebar::AddTab(std::string name) {
  Tab& tab = _tabsPanel->Add<Tab>(std::move(name));
  tab.Clicked.Subscribe(this, [this, &tab] { OnTabClicked(tab); });
  // A tab's target is still on the map while it announces its end.
  tab.TabTargetDestroyed.Subscribe(this, [this] { _stale = true; });
  return tab;
}

void Sidebar::OnLateUpdate() {
  if (_stale) Refresh();
  // The generation gives way to the ground items and is shown on the hero's tab alone.
  _generationText->SetVisible(_selectedTab == _playerInspectionTab && !_itemsOnGround->Visible());
}

void Sidebar::RefreshHighlight() {
  const Node& node = *_targetNode;
  // The hero's own node gets no frame. Another node gets one if there is a visible place or if
  // somebody stands there.
  _inspectionEffect->SetActive(&node != ThePlayer().HostNode() &&
                               (IsVisiblePlace(node) || !node.Characters().empty()));
  _inspectionEffect->SetPosition(node.Position());
}

void Sidebar::RefreshEnemyTabs() {
  std::size_t used = 0;
  for (Character* character : _targetNode->Characters()) {
    if (character == &ThePlayer()) continue;
    // Existing tabs are given new targets first, and a new one is made only when they run out.
    // From one tab and three enemies, two tabs are added.
    if (used == _enemyInspectionTabs.size())
      _enemyInspectionTabs.push_back(&AddTab<CharacterInspectionTab>("Enemy Tab"));
    _enemyInspectionTabs[used++]->SetTargetCharacter(character);
  }
  // Removes the tabs left over from a fuller node: with three tabs and one enemy, the last two go.
  // The object is destroyed before pop_back drops the pointer to it.
  for (; _enemyInspectionTabs.size() > used; _enemyInspectionTabs.pop_back()) {
    _enemyInspectionTabs.back()->Object().Destroy();
  }

  // A crowd of tabs overlaps like a hand of cards.
  const auto tabs = static_cast<float>(used + 2);
  const float width = _playerInspectionTab->GetFrame().size.x;
  // The 2 added to `used` stands for the hero's tab and the place's tab, which is counted even
  // while hidden. Beyond four tabs the gap turns negative so that the row stays four tabs wide.
  // With four enemies and tabs 80 wide, the gap is 80 * (4 - 6) / 5 = -32, and 6 * 80 - 5 * 32 =
  // 320 = 4 * 80.
  _tabsPanel->SetFlow(
      InRow(tabs <= kTabsThatFit ? 2 : width * (kTabsThatFit - tabs) / (tabs - 1), {}, Anchor::BottomLeft));
}

void Sidebar::RefreshSelectedTab() {
  // The hero's tab wins on the hero's own node. Elsewhere the first enemy comes before the place,
  // and the hero's tab is what remains when there is neither.
  InspectionTab* tab = _playerInspectionTab;
  if (_targetNode != ThePlayer().HostNode()) {
    if (HasNodeTab(*_targetNode)) tab = _nodeInspectionTab;
    if (!_enemyInspectionTabs.empty()) tab = _enemyInspectionTabs.front();
  }
  SetSelectedTab(tab);
}

void Sidebar::OnTabClicked(InspectionTab& tab) {
  SoundEffectsController::Play(SoundType::Book);
  SetSelectedTab(&tab);
  // A tab without a target position leaves the camera where it is.
  if (const auto position = tab.TargetPosition())
    GameManager::Instance().GetCameraController().SetTargetPosition(*position);
}

}  // namespace bw

/*
 * Offers a button for each thing that the improvement under the hero can become. Opening the
 * sliding panel runs Rebuild, which replaces the buttons, picks the title and chooses the bar's
 * place. A finished build comes back through OnNodeBuilt, which closes the bar and passes the news
 * on.
 */
#include "hud/building/build_bar.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "hud/action_bar.h"
#include "hud/building/build_button.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

// Under the middle of the view...
const Frame kCentered = At(Anchor::Bottom, {kFit, kFit}, {0, 6});
// ...unless the enter button needs that place, or there is only the tear-down to offer.
const Frame kInCorner = At(Anchor::BottomLeft, {kFit, kFit}, {40, 6});

constexpr Insets kPadding{22, 30, 22, 22};
constexpr Vec2 kRibbonSize{210, kit::kRibbonHeight};

}  // namespace

BuildBar::BuildBar() : Widget(kCentered) {}

void BuildBar::OnCreate() {
  Image& panel = kit::Panel(*this, Sized(kFit, kFit), Padded(kPadding));
  _buttonRow = &panel.Add("BuildButtons", Sized(kFit, kFit), InRow(6));
  _titleText = &kit::Ribbon(panel, "", At(Anchor::Top, kRibbonSize, {0, 22}));
  Object().Add<TooltipGroup>();

  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
  // It may turn back half-way out, without ever having been hidden.
  _slidingPanel->OpenChanged.Subscribe(this, [this](bool open) {
    if (open) Rebuild();
  });
  RequestUpdates();
}

void BuildBar::OnUpdate() {
  // In the corner the bar keeps its own offset, which this call would overwrite.
  if (GetFrame().anchor == kCentered.anchor) KeepUnderTheView(*this);
}

void BuildBar::Rebuild() {
  _buttonRow->Object().DestroyChildren();
  // The list holds plain pointers to the destroyed buttons. Clearing it before the early return
  // leaves it empty when there is nothing to build.
  _buttons.clear();
  const Node* node = ThePlayer().HostNode();
  if (!node || !node->GetTownImprovement()) return;

  const std::vector<NodeType>& options = node->GetTownImprovement()->BuildsInto();
  _titleText->SetTerm(node->Type() == NodeType::BuildLocation ? "Build Options" : "Upgrade Options");
  // Two options on a node that cannot be entered go to the middle; a single option, or any number
  // on an enterable node, goes to the corner.
  SetFrame(options.size() > 1 && !node->Enterable() ? kCentered : kInCorner);
  for (const NodeType option : options) {
    // Keys count from 1, while RunBuildButtonBehavior takes an index from 0: key 3 belongs to
    // index 2.
    const int key = static_cast<int>(_buttons.size()) + 1;
    auto& button = _buttonRow->Add<BuildButton>("Build " + std::string(EnumName(option)), option, key);
    button.NodeBuilt.Subscribe(this, &BuildBar::OnNodeBuilt);
    _buttons.push_back(&button);
  }
}

void BuildBar::RunBuildButtonBehavior(int index) {
  if (index >= 0 && index < std::ssize(_buttons)) _buttons[index]->Activate();
}

void BuildBar::OnNodeBuilt(BuildButton* button) {
  // The enter button comes or goes with the building.
  GameManager::Instance().RefreshGUI();
  // Once the panel is no longer open, BuildButton ignores further clicks.
  _slidingPanel->SetOpen(false);
  if (!button->IsTearDown()) NodeBuilt.Raise();
}

}  // namespace bw

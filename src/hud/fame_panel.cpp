/*
 * Shows the hero's fame and the best fame, beside a column of buttons that open other windows. A
 * data binding brings each new fame to SetTargetValue, which updates the number and the icon and
 * raises the best when it is passed. The source of the binding is set from outside through
 * FameBinding. OnCreate builds the plate first, as the later steps and the setters use its
 * widgets.
 */
#include "hud/fame_panel.h"

#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/text/format.h"
#include "hud/building/tech_tree_window.h"
#include "loot/callouts/loot_callout_target.h"
#include "menus/pause_menu.h"
#include "quests/window/quests_window.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

// Six bounds part fame into seven tiers, one for each sprite below. They must stay in rising order
// for the binary search, and a new bound needs a new sprite.
constexpr std::array kTierThresholds{1000, 3000, 5000, 10000, 15000, 20000};
constexpr std::array kFameSprites{"icons/fame_0", "icons/fame_1", "icons/fame_2", "icons/fame_3",
                                  "icons/fame_4", "icons/fame_5", "icons/fame_6"};

// The panel also comes out over an encounter, to catch fame.
bool MayOpenWindows() { return GameManager::Instance().WaitingForPlayerMove(); }

}  // namespace

// Counts the thresholds reached, as upper_bound stops at the first one greater than the fame. So
// 999 gives 0, 1000 gives 1, and 20000 or more gives 6, the last sprite. Negative fame gives 0.
int FameTier(int fame) {
  return static_cast<int>(std::ranges::upper_bound(kTierThresholds, fame) - kTierThresholds.begin());
}

const Sprite* FameSprite(int fame) { return Sprites::Get(kFameSprites[FameTier(fame)]); }

FamePanel::FamePanel() : Widget(At(Anchor::TopLeft, {262, 330}, {14, -12})) {}

// Losing fame leaves the best as it is. _topFame starts at the lowest int, so the first fame to
// arrive becomes the best unless SetTopFame has put in a higher one.
void FamePanel::SetTargetValue(int fame) {
  if (fame > _topFame) {
    SetTopFame(fame);
    _topFameText->Object().Get<Scaler>()->Pulse();
  }
  _text->SetText(FormatNumber(fame));
  _icon->SetSprite(FameSprite(fame));
}

// Doesn't pulse, so a stored best can be put back quietly. It also takes a lower value than the
// present one.
void FamePanel::SetTopFame(int fame) {
  _topFame = fame;
  _topFameText->SetText(FormatNumber(fame));
}

void FamePanel::SetTopFamePanelVisibility() { _topFameRow->SetVisible(!GameControl::Instance().Tutorial); }

void FamePanel::OnCreate() {
  BuildPlate();
  BuildButtons();
  SetTopFamePanelVisibility();
  Object().Add<TooltipGroup>();
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Left);
}

void FamePanel::BuildPlate() {
  _topFameRow =
      &kit::DarkPanel(*this, At(Anchor::TopRight, {168, 48}, {-14, -70}), InRow(4, {14, 14, 14, 4}));
  _topFameRow->Object().Add<Tooltip>("Tooltip/Top Fame");
  kit::Icon(*_topFameRow, "icons/trophy", Sized(28, 28));
  _topFameText = &kit::Label(*_topFameRow, "", {.size = 19, .color = kit::kGold, .wrap = false}, Fill());
  _topFameText->Object().Add<Scaler>();

  Image& plate = kit::Panel(*this, At(Anchor::TopRight, {250, 84}), Padded({88, 14, 22, 14}));
  _plate = &plate;
  plate.Object().Add<Tooltip>("Tooltip/Fame");
  _text =
      &kit::Label(plate, "", {.font = Font::Title, .size = 38, .color = kit::kInk, .wrap = false}, Fill());
  // The lowest tier's icon stands in until the binding delivers a fame.
  _icon = &kit::Icon(plate, kFameSprites[0], At(Anchor::Left, {96, 96}, {-16, 2}));

  SceneObject& icon = _icon->Object();
  icon.Add<Scaler>();
  _calloutTarget = &icon.Add<LootCalloutTarget>();
  _fameBinding = &icon.Add<DataBindingOf<int>>("Fame", [this](int fame) { SetTargetValue(fame); });
}

void FamePanel::BuildButtons() {
  Widget& column = kit::Column(*this, At(Anchor::TopLeft, {62, kFit}, {0, -98}), 6);
  // The action is a plain function pointer, so the lambdas below can capture nothing. They look up
  // their window through the game manager at the click, and it need not exist yet while this panel
  // is built.
  const auto addButton = [&](std::string_view icon, std::string tooltip, void (*action)()) -> Button& {
    Button& button = kit::IconButton(column, icon, Sized(62, 66));
    button.Object().Add<Tooltip>(std::move(tooltip));
    button.Clicked.Subscribe(this, action);
    return button;
  };

  Button& quests = addButton("icons/quests", "Tooltip/Quests", [] {
    // The check covers closing too: while the game isn't waiting for a move, this button does
    // nothing.
    if (MayOpenWindows()) GameManager::Instance().GetQuestsWindow().GetSlidingPanel().ToggleOpen();
  });
  addButton("icons/blueprints", "Tooltip/Blueprints", [] {
    if (MayOpenWindows())
      GameManager::Instance().GetTechTreeWindow().OpenWindow(TechTreeWindow::kImprovementsPage);
  });
  // Pausing has no such check, so it also works during an encounter.
  addButton("icons/pause", "Tooltip/Pause", [] { GameManager::Instance().GetPauseMenu().Show(); });

  _questPip = &kit::Icon(quests, "icons/pip", At(Anchor::TopRight, {32, 32}, {12, 6}));
  _questPip->Object().Add<Scaler>(ScalerSettings{.bounceDelay = 0.6F, .bounceOnStart = true});
  // Hidden until SetQuestPipVisible shows it.
  _questPip->SetVisible(false);
}

}  // namespace bw

/*
 * Builds a small panel with the purse and the goal side by side, and redraws it whenever the
 * player or the encounter view signals a change.
 */
#include "tutorial/goal_panel.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/text/format.h"
#include "loot/loot_factory.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {

// Under the fame, where the best fame is shown in a real game.
GoalPanel::GoalPanel(int goal) : Widget(At(Anchor::TopLeft, {186, 76}, {88, -108})), _goal(goal) {}

void GoalPanel::OnCreate() {
  Image& paper = kit::Paper(*this, Fill(), InColumn(0, Insets::Sides(10, 8)));
  kit::Label(paper, "Gold Goal", kit::Heading(18), Sized(kFill, 26));
  Widget& row = kit::Row(paper, Fill(), 6);
  row.Add<Image>("Icon", LootFactory::GetIcon(StatBonusType::Money), Sized(30, 30));
  _progress = &kit::Label(row, "", kit::Body(20), Sized(kFit, kFit));
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Left);

  // Subscribed after the widgets are made, because Refresh uses both the text and the sliding
  // panel.
  ThePlayer().PropertyChanged.Subscribe(this, &GoalPanel::Refresh);
  GameManager::Instance().GetEventView().ActiveChanged.Subscribe(this, &GoalPanel::Refresh);
  Refresh();
}

void GoalPanel::Refresh() {
  const int money = ThePlayer().Money();
  _progress->SetText(FormatNumber(money) + " / " + FormatNumber(_goal));
  // With a goal of 1000 it stays open at 999 and closes at 1000. Spending below the goal opens it
  // again.
  _slidingPanel->SetOpen(money < _goal && !GameManager::Instance().GetEventView().Active());
}

}  // namespace bw

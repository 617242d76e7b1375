#include "hud/action_bar.h"

#include "core/game_manager.h"
#include "hud/sidebar/sidebar.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {

// In the middle of what the sidebar leaves of the screen.
ActionBar::ActionBar() : Widget(At(Anchor::Bottom, {240, 68}, {-Sidebar::kWidth / 2, 12})) {}

void ActionBar::SetText(std::string text) { kit::LabelOf(*_enterButton).SetText(std::move(text)); }

void ActionBar::OnCreate() {
  _enterButton = &kit::PrimaryButton(*this, "Enter", Fill());
  _enterButton->Clicked.Subscribe(this, [] {
    // The button is still there while the bar slides out.
    GameManager& game = GameManager::Instance();
    if (game.WaitingForPlayerMove() && game.GetActionBar().GetSlidingPanel().Open())
      game.OnEnterButtonClicked();
  });
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
}

}  // namespace bw

#include "hud/sidebar/open_sidebar_button.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "hud/sidebar/sidebar.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {

void OpenSidebarButton::OnCreate() {
  _button = &kit::IconButton(*this, "icons/arrow", Fill());
  _button->Clicked.Subscribe(this, [] {
    SoundEffectsController::TogglePanelSound(true);
    GameManager::Instance().GetSidebar().GetSlidingPanel().SetOpen(true);
  });
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Right);
  RequestUpdates();
}

// When it is the game that has put the sidebar away, it stays away.
void OpenSidebarButton::OnUpdate() {
  GameManager& game = GameManager::Instance();
  _button->SetVisible(game.WaitingForPlayerMove() && !game.GetSidebar().GetSlidingPanel().Open());
}

}  // namespace bw

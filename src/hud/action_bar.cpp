#include "hud/action_bar.h"

#include "core/game_manager.h"
#include "hud/building/build_bar.h"
#include "hud/sidebar/sidebar.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kGap = 12;

// In the middle of what the sidebar leaves of the screen.
Frame FrameAt(float height) { return At(Anchor::Bottom, {240, 68}, {-Sidebar::kWidth / 2, height + kGap}); }

}  // namespace

ActionBar::ActionBar() : Widget(FrameAt(0)) {}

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
  RequestLateUpdates();
}

// A place that can be both entered and built on needs room for both bars.
void ActionBar::OnLateUpdate() {
  if (!_slidingPanel->Open()) return;
  BuildBar& buildBar = GameManager::Instance().GetBuildBar();
  const Frame frame = FrameAt(buildBar.GetSlidingPanel().Open() ? buildBar.Size().y + kGap : 0);
  if (frame.offset != GetFrame().offset) SetFrame(frame);
}

}  // namespace bw

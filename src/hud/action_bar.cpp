/*
 * Shows the enter button in a bar that slides in from the bottom, and keeps widgets centred under
 * the camera's view.
 */
#include "hud/action_bar.h"

#include "core/camera/camera_controller.h"
#include "core/game_manager.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {

void KeepUnderTheView(Widget& widget) {
  Frame frame = widget.GetFrame();
  const float middle = GameManager::Instance().GetCameraController().CanvasFocus().x;
  // This runs at every update of the bar, and SetFrame would mark the layout stale each time.
  if (frame.offset.x == middle) return;
  frame.offset.x = middle;
  widget.SetFrame(frame);
}

ActionBar::ActionBar() : Widget(At(Anchor::Bottom, {240, 68}, {0, 12})) {}

void ActionBar::SetText(std::string text) { kit::LabelOf(*_enterButton).SetText(std::move(text)); }

void ActionBar::OnCreate() {
  _enterButton = &kit::PrimaryButton(*this, "Enter", Fill());
  _enterButton->Clicked.Subscribe(this, [] {
    // The button is still there while the bar slides out.
    GameManager& game = GameManager::Instance();
    if (game.WaitingForPlayerMove() && game.GetActionBar().GetSlidingPanel().Open())
      game.OnEnterButtonClicked();
  });
  // Created after the subscription, which is fine because the handler looks the panel up only when
  // clicked.
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
  RequestUpdates();
}

}  // namespace bw

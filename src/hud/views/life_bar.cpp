/*
 * Hands one life span to both the hourglass and the bar, so that they agree.
 */
#include "hud/views/life_bar.h"

#include "hud/views/life_slider_view.h"
#include "hud/views/life_view.h"
#include "ui_kit/theme.h"

namespace bw {

void LifeBar::SetTargetValue(const LifespanTracker* life) {
  _lifeView->SetTargetValue(life);
  _lifeSliderView->SetTargetValue(life);
}

void LifeBar::OnCreate() {
  const float glass = GetFrame().size.y;
  _lifeSliderView = &Add<LifeSliderView>("Life Slider", Overlay({0.6F * glass, 8, 0, 8}));
  // The label belongs to the slider but is written by the LifeView, whose constructor needs it, so
  // it's made first.
  Text& years = kit::Label(*_lifeSliderView, "", kit::Outlined(22), Overlay({0, -4, 0, -4}));
  _lifeView = &Add<LifeView>("Life", At(Anchor::Left, Vec2(glass), {-4, 0}), years);
}

}  // namespace bw

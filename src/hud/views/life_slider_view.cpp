/*
 * Draws the remaining years as a share of the longest life span reached. SetTargetValue stores the
 * share and invalidates the layout, and OnLaidOut turns it into a width once the bar's size is
 * known.
 */
#include "hud/views/life_slider_view.h"

#include "characters/lifespan_tracker.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr float kRim = 4;

std::string Summary(const LifespanTracker& life) {
  return Format("{0}{1}{2} | {3}", life.RemainingLife(), Localize(" Years Left | Age "), life.Age(),
                Localize("Generation {0}", GameManager::Instance().CurrentGeneration()));
}

}  // namespace

LifeSliderView::LifeSliderView(Frame frame) : Image(Sprites::Get("ui/bar_track"), frame) {}

void LifeSliderView::SetTargetValue(const LifespanTracker* life) {
  const int maximum = life ? life->TopLifespanReached() : 0;
  // With 15 years left of 60 the share is 0.25. Null or a maximum of zero gives 0, which avoids
  // the division and hides the fill.
  _share = maximum > 0 ? static_cast<float>(life->RemainingLife()) / static_cast<float>(maximum) : 0;
  _fill->SetVisible(_share > 0);
  Object().Get<Tooltip>()->SetText(life ? Summary(*life) : "");
  InvalidateLayout();
}

void LifeSliderView::OnCreate() {
  _fill = &kit::Icon(*this, "ui/bar_fill", Free({0, 0}));
  _fill->SetColor(kit::kBrick);
  // SetTargetValue writes to the fill and the Tooltip, so both exist before the binding that calls
  // it.
  Object().Add<Tooltip>();
  Object().Add<DataBindingOf<LifespanTracker*>>("Life",
                                                [this](LifespanTracker* life) { SetTargetValue(life); });
}

// The fill never gets narrower than its own round ends.
void LifeSliderView::OnLaidOut() {
  const Vec2 room = LocalRect().Size() - 2 * kRim;
  // In a room of 200 by 20, a share of 0.25 gives a width of 20 + 0.25 * 180 = 65.
  const Vec2 size{Lerp(room.y, room.x, _share), room.y};
  if (size != _fill->GetFrame().size) _fill->SetFrame(At(Anchor::Left, size, {kRim, 0}));
}

}  // namespace bw

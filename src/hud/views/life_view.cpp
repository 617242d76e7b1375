/*
 * Writes the remaining years into a label owned elsewhere and lets the hourglass's tint and motion
 * tell whether they run low.
 */
#include "hud/views/life_view.h"

#include "characters/lifespan_tracker.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr int kLowLife = 10;
constexpr Color kLowLifeTint{1, 0.5F, 0.5F};

}  // namespace

LifeView::LifeView(Frame frame, Text& text) : Image(Sprites::Get("stats/life"), frame), _text(&text) {}

void LifeView::SetTargetValue(const LifespanTracker* life) {
  // Null returns before the tint and the Scaler are touched, so both stay as they were.
  if (!life) return _text->SetText("");
  _text->SetText(std::to_string(std::max(life->RemainingLife(), 0)));
  Scaler& scaler = *Object().Get<Scaler>();
  // Ten years count as low and eleven don't; an immortal is never low.
  const bool low = !life->Immortal() && life->RemainingLife() <= kLowLife;
  SetColor(low ? kLowLifeTint : kWhite);
  if (low) {
    scaler.Bounce();
  } else {
    // Ends the throbbing that an earlier low value may have started, before the single pulse.
    scaler.Stop();
    scaler.Pulse();
  }
}

void LifeView::OnCreate() {
  Object().Add<Scaler>();
  Object().Add<DataBindingOf<LifespanTracker*>>("Life",
                                                [this](LifespanTracker* life) { SetTargetValue(life); });
}

}  // namespace bw

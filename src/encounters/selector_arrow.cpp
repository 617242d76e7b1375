/*
 * Draws a caption above an arrow icon and shifts the pair a little on each update.
 */
#include "encounters/selector_arrow.h"

#include "engine/base/time.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr Vec2 kSize{220, 76};
constexpr float kBobHeight = 9;
constexpr float kBobRate = 4;

}  // namespace

SelectorArrow::SelectorArrow(Vec2 tip, std::string term) : Widget({}, InColumn(0)), _term(std::move(term)) {
  PointAt(tip);
}

// The frame is placed by its middle, so a tip at height 0 puts that at 38.
void SelectorArrow::PointAt(Vec2 tip) { SetFrame(At(Anchor::Center, kSize, tip + Vec2{0, kSize.y / 2})); }

void SelectorArrow::SetTerm(std::string term) { _caption->SetTerm(std::move(term)); }

void SelectorArrow::OnCreate() {
  _caption = &kit::Label(*this, _term, kit::OutlinedTitle(22), Sized(kFill, 32));
  kit::Icon(*this, "icons/tutorial_arrow", Fill());
  RequestUpdates();
}

void SelectorArrow::OnUpdate() {
  // The absolute value keeps the shift between 0 and 9, so the arrow never dips below its tip.
  SetShift({0, kBobHeight * static_cast<float>(std::abs(std::sin(Time::Now() * kBobRate)))});
}

}  // namespace bw

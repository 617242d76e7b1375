/*
 * Shows one piece of loot as icon, tooltip and, for a stat bonus, an amount. Values come through
 * SetTargetValue, called by the owner or by the binding that OnCreate adds when there is a
 * property name.
 */
#include "hud/views/loot_view.h"

#include "engine/text/format.h"
#include "loot/stat_bonus.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr TextStyle kYearsStyle{.size = 22, .color = kit::kYearsBrown};

}  // namespace

std::string LootTooltip(const Loot& loot) {
  return "<color=yellow>" + loot.GetName() + "</color>: " + loot.GetDescription();
}

LootView::LootView(Frame frame, std::string propertyName)
    : Image(Sprites::Get("ui/well"), frame), _propertyName(std::move(propertyName)) {}

void LootView::SetTargetValue(const LootPtr& loot) {
  _iconImage->SetSprite(loot ? loot->CalloutIcon() : nullptr);
  Object().Get<Tooltip>()->SetText(loot ? LootTooltip(*loot) : "");

  // Casting null gives null, so an empty slot clears its amount in the same way as loot without
  // one.
  const auto* bonus = dynamic_cast<const StatBonus*>(loot.get());
  _text->SetText(bonus ? FormatNumber(bonus->Value()) : "");
  // Style and frame keep their last values here, which doesn't show because the text is empty.
  if (!bonus) return;
  const bool years = bonus->Type() == StatBonusType::Lifespan;
  TextStyle style = years ? kYearsStyle : kit::Outlined(20);
  // A sum is one word: it shrinks to the width of the slot rather than spill over its edges.
  style.wrap = false;
  _text->SetStyle(style);
  // Years are laid over the whole slot, while other amounts sit in a strip 28 high at its foot.
  _text->SetFrame(years ? Overlay() : At(Anchor::Bottom, {kFill, 28}));
}

void LootView::OnCreate() {
  _iconImage = &Add<Image>("Icon", nullptr, Fill(Insets::All(4)));
  _text = &kit::Label(*this, "", kit::Outlined(20), Overlay());
  Object().Add<Tooltip>();
  Object().Add<Scaler>(ScalerSettings{.maxScale = 1.1F});
  // Without a name there is nothing to bind to, and the slot changes only through direct calls.
  if (_propertyName.empty()) return;
  Object().Add<DataBindingOf<LootPtr>>(_propertyName, [this](const LootPtr& loot) { SetTargetValue(loot); });
}

}  // namespace bw

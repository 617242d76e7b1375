/*
 * Shows one stat as an icon and a number, in a layout chosen once from the frame's shape. The
 * number is written by a binding that is named after the stat and sits on the icon, next to its
 * Scaler.
 */
#include "hud/views/stat_view.h"

#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

std::string TooltipTerm(StatBonusType stat) {
  switch (stat) {
    case StatBonusType::Fame: return "Tooltip/Fame";
    case StatBonusType::Strength: return "Tooltip/Strength";
    case StatBonusType::Damage: return "Tooltip/Damage";
    case StatBonusType::Money: return "Tooltip/Money";
    case StatBonusType::Armor: return "Tooltip/Armor";
    // Other stats have no term here, so their Tooltip is created with an empty one.
    default: return "";
  }
}

}  // namespace

StatView::StatView(StatBonusType stat, Frame frame) : Image(Sprites::Get("ui/well"), frame), _stat(stat) {}

void StatView::OnCreate() {
  const Vec2 size = GetFrame().size;
  // A frame of 100 by 40 is wide, since 100 >= 80, and puts the number beside the icon. One of 70
  // by 40 puts it underneath.
  const bool wide = size.x >= 2 * size.y;
  SetFlow(wide ? InRow(2, Insets::Sides(6, 3)) : InColumn(0, {4, 5, 4, 2}));
  Object().Add<Tooltip>(TooltipTerm(_stat));

  auto& icon = Add<Image>("Icon", LootFactory::GetIcon(_stat), wide ? Sized(size.y - 6, kFill) : Fill());
  TextStyle style = kit::Outlined(24);
  // Keeps a long number on one line.
  style.wrap = false;
  Text& number = kit::Label(*this, "", style, wide ? Fill() : Sized(kFill, 32));

  icon.Object().Add<Scaler>();
  // The character's properties are named like the stats.
  icon.Object()
      .Add<DataBindingOf<int>>(std::string(EnumName(_stat)),
                               [&number](int value) { number.SetText(FormatNumber(value)); })
      .SetCompanionText(number, kYellow);
}

}  // namespace bw

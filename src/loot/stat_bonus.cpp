/*
 * Picks a stat bonus's icons by amount, fills its description and raises gains.
 */
#include "loot/stat_bonus.h"

#include "engine/base/log.h"
#include "engine/storage/data.h"
#include "engine/text/localization.h"

namespace bw {

StatBonusTemplate::StatBonusTemplate(const Data& table)
    : LootTemplate(table),
      type(table.KeyAs<StatBonusType>()),
      worldIcons(table.Get<std::vector<const Sprite*>>("WorldIcons")),
      calloutIcon(table.Get<const Sprite*>("CalloutIcon")) {}

int StatIconIndex(StatBonusType type, int value) {
  switch (type) {
    case StatBonusType::Lifespan: return SizeIndex(value, 2, 20);
    case StatBonusType::Strength: return SizeIndex(value, 5, 10);
    // Damage never gives index 0: 1 or less gives 1, anything above gives 2.
    case StatBonusType::Damage: return value <= 1 ? 1 : 2;
    case StatBonusType::Money: return SizeIndex(value, 400, 800);
    default: return 0;
  }
}

void StatBonus::RaiseGain(float share) {
  // The share is cut to a whole number first: 5 with a share of 0.25 gains 1 and becomes 6. The
  // 64-bit sum leaves Saturate room to act before the value returns to int.
  if (_value > 0) _value = Saturate(_value + static_cast<std::int64_t>(static_cast<float>(_value) * share));
}

std::string StatBonus::GetDescription() const {
  std::string pattern = Loot::GetDescription();
  // A pattern that does not fit the amount is logged and shown raw, instead of throwing into the
  // caller.
  try {
    return Format(pattern, _value);
  } catch (const FormatError& error) {
    Log::Warning("{}\nStat Bonus description format failed. Type == {}, Description == {}", error.what(),
                 Type(), pattern);
    return pattern;
  }
}

const Sprite* StatBonus::GetWorldIcon(int index) const { return NearestSprite(_template.worldIcons, index); }

std::string StatBonus::ToString() const {
  return fmt::format("StatBonus: Type == {}, Value == {}", Type(), _value);
}

}  // namespace bw

#pragma once

#include <vector>

#include "loot/loot.h"

namespace bw {

// A table of stat_bonuses.toml, named like its type.
struct StatBonusTemplate : LootTemplate {
  explicit StatBonusTemplate(const Data& table);

  StatBonusType type;
  // For small, medium and large amounts.
  std::vector<const Sprite*> worldIcons;
  const Sprite* calloutIcon;
};

// Which of a stat's world icons stands for this amount.
int StatIconIndex(StatBonusType type, int value);

// A signed change of one stat: gold found or paid, fame, healing or damage. It also stands for a price.
class StatBonus : public Loot {
 public:
  StatBonus(const StatBonusTemplate& bonusTemplate, int value)
      : Loot(bonusTemplate), _template(bonusTemplate), _value(value) {}

  StatBonusType Type() const { return _template.type; }
  int Value() const { return _value; }
  void SetValue(int value) { _value = value; }
  // Adds that share of a gain to it, rounded down. A loss stays as it is.
  void RaiseGain(float share);

  std::string GetDescription() const override;
  const Sprite* WorldIcon() const override { return GetWorldIcon(StatIconIndex(Type(), _value)); }
  // The index is clamped.
  const Sprite* GetWorldIcon(int index) const;
  const Sprite* CalloutIcon() const override { return _template.calloutIcon; }

  LootPtr Copy() const override { return std::make_shared<StatBonus>(_template, _value); }
  std::string ToString() const override;

 private:
  const StatBonusTemplate& _template;
  int _value;
};

}  // namespace bw

#pragma once

#include <vector>

#include "encounters/combat/combat_rules.h"
#include "engine/ui/image.h"

namespace bw {

class Character;
class Readout;

// One bonus in a fight: where it comes from, and its range or, once rolled, its value.
class BuffView : public Image {
 public:
  BuffView(std::string name, StatBonusType stat, BuffRange range);

  BuffRange Range() const { return _range; }
  Readout& ValueCallout() const { return *_valueCallout; }

 protected:
  void OnCreate() override;

 private:
  std::string _name;
  StatBonusType _stat;
  BuffRange _range;
  Readout* _valueCallout = nullptr;
};

// The bonuses to one stat of one fighter, one under the other.
class BuffViewHost : public Widget {
 public:
  explicit BuffViewHost(StatBonusType stat);

  // Shows a row for each piece of the character's equipment that counts here, and no others.
  void CreateBuffViews(const Character& character);
  void AddRow(std::string name, BuffRange range);
  void Clear();
  const std::vector<BuffView*>& BuffViews() const { return _buffViews; }

  bool NeedsRoll() const;
  // Draws and shows a value for each row, and returns their sum.
  int Roll();

 private:
  StatBonusType _stat;
  std::vector<BuffView*> _buffViews;
};

}  // namespace bw

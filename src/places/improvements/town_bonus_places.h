#pragma once

#include "world/nodes/node.h"

// The improvements that only hold a number for the towns beside them. (Districts, taverns and monuments are
// merely counted, and need no class.)
namespace bw {

// Pays fame for a wedding.
class Cathedral : public Node {
 public:
  explicit Cathedral(const NodeTemplate& nodeTemplate)
      : Node(nodeTemplate), _matingFameBonus(nodeTemplate.data.Get("MatingFameBonus", 2500)) {}

  int MatingFameBonus() const { return _matingFameBonus; }

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_matingFameBonus}; }

 private:
  int _matingFameBonus;
};

// Lets more cards be turned for a child.
class Circus : public Node {
 public:
  explicit Circus(const NodeTemplate& nodeTemplate)
      : Node(nodeTemplate), _bonusCardFlips(nodeTemplate.data.Get("BonusCardFlips", 4)) {}

  int BonusCardFlips() const { return _bonusCardFlips; }

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_bonusCardFlips}; }

 private:
  int _bonusCardFlips;
};

// Raises the fame for an idol. The town counts its museums itself: the multiplier is only for the
// description.
class Museum : public Node {
 public:
  explicit Museum(const NodeTemplate& nodeTemplate)
      : Node(nodeTemplate), _idolQuestMultiplier(nodeTemplate.data.Get("IdolQuestMultiplier", 2)) {}

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override { return {_idolQuestMultiplier}; }

 private:
  int _idolQuestMultiplier;
};

}  // namespace bw

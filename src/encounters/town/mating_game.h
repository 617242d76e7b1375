#pragma once

#include "engine/ui/widget.h"

namespace bw {

// The board of face-down cards that decides what the child inherits.
class MatingGame : public Widget {
 public:
  // Keeps money out of the next deal.
  bool BlockMoney() const { return _blockMoney; }
  void SetBlockMoney(bool block) { _blockMoney = block; }

 private:
  bool _blockMoney = false;
};

}  // namespace bw

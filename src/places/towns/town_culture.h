#pragma once

#include "engine/base/enum.h"

namespace bw {

// What an improvement teaches the towns beside it to value. In a tie the earlier culture wins.
BW_ENUM(TownCulture, Family, Combat, Exploration, Money, Fame, Wisdom)

}  // namespace bw

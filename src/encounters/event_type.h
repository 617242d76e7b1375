/*
 * Lists the encounter kinds, whose integer values index EventView's sequences.
 */
#pragma once

#include "engine/base/enum.h"

namespace bw {

BW_ENUM(EventType, Forest, Town, Combat, Shop)

}  // namespace bw

#pragma once

#include "engine/scene/component.h"

namespace bw {

// Marks the slot of the HUD on whose object it sits as a place that loot flies to. The sidebar and the fame
// panel know which of theirs takes what.
class LootCalloutTarget : public Component {};

}  // namespace bw

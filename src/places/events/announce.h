#pragma once

#include "places/events/special_event_type.h"

namespace bw {

class Node;

// The whole of a place's turn action: stages the special event about it, and completes when that is over. It
// needs no routine of the place's own, which could not run while the place lies under the fog.
void Announce(Node& place, SpecialEventType type);

// Whether an action that runs now was queued by the passing of a year, and not by the hero stepping on its
// place.
bool IsTimeToAnnounce();

}  // namespace bw

/*
 * Runs a special event on behalf of a place and ties the place's action to its end.
 */
#include "places/events/announce.h"

#include "core/game_manager.h"
#include "places/events/special_event_manager.h"
#include "world/nodes/node.h"

namespace bw {

void Announce(Node& place, SpecialEventType type) {
  SpecialEventManager& events = GameManager::Instance().GetSpecialEventManager();
  // Subscribed before the event starts, so that even one ending at once is heard.
  events.ActionComplete.Once(&place, [&place] { place.ReportActionComplete(); });
  events.DoEvent(type, &place.Object());
}

bool IsTimeToAnnounce() { return GameManager::Instance().State() == GameState::TurnStarting; }

}  // namespace bw

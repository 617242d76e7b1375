#pragma once

#include "places/travel/linked_place.h"

namespace bw {

// One of the two moorings of the airship, which lie in different areas. Only the one where it last landed
// shows.
class Airship : public LinkedPlace {
 public:
  using LinkedPlace::LinkedPlace;

  Airship* ConnectedAirship() const { return static_cast<Airship*>(Partner()); }
  void SetConnectedAirship(Airship* airship) { SetPartner(airship); }

  void PlayerEnters() override;
};

}  // namespace bw

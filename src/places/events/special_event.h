#pragma once

#include <optional>

#include "core/audio/sound_type.h"
#include "places/events/special_event_type.h"
#include "ui_kit/toaster.h"

namespace bw {

class Node;

// What the player is shown of a special event.
struct SpecialEvent {
  static constexpr float kWideView = 5;
  static constexpr float kCloseView = 3.5F;

  // Null when there is nothing to show.
  Ref<Node> place;
  ToastInfo toast;
  std::optional<SoundType> sound = std::nullopt;
  float zoom = kWideView;
};

// Does to the world whatever an event of that type does. `target` is the object of the place or the character
// that raised it, if any did.
SpecialEvent BringAbout(SpecialEventType type, const SceneObject* target);

}  // namespace bw

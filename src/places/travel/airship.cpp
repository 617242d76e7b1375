/*
 * Entering a linked mooring first moves the hero to the partner, then shows that end, marks its
 * area discovered and hides this one.
 */
#include "places/travel/airship.h"

#include "core/audio/sound_effects_controller.h"
#include "engine/render/sprite_renderer.h"
#include "world/world_area.h"

namespace bw {

void Airship::PlayerEnters() {
  LinkedPlace::PlayerEnters();
  if (!Partner()) return;
  SoundEffectsController::Play(SoundType::Pigeon);
  Partner()->Renderer().SetEnabled(true);
  Partner()->HostWorldArea()->OnDiscovered();
  Renderer().SetEnabled(false);
}

}  // namespace bw

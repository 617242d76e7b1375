#include "world/fog/cloud_particle_manager.h"

#include "core/holiday.h"
#include "engine/render/particle_system.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Alpha in a frame, of 255.
constexpr int kFadeOut = -18;
constexpr int kFadeIn = 5;

}  // namespace

void CloudParticleManager::OnCreate() {
  _system = &Object().Add<ParticleSystem>("CloudParticles");
  if (HolidayHelper::CurrentHoliday() == Holiday::Christmas)
    _system->SetSprite(Sprites::Get("fog/wisp_christmas"));
  RequestLateUpdates();
}

void CloudParticleManager::OnLateUpdate() {
  // The object stands at the origin, so a wisp's position is its place in the world.
  for (Particle& wisp : _system->Particles()) {
    const int change = _world.IsOpen(wisp.position) ? kFadeOut : kFadeIn;
    wisp.startColor.a = Saturate<std::uint8_t>(wisp.startColor.a + change);
  }
}

}  // namespace bw

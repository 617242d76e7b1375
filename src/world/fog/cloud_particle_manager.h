#pragma once

#include "engine/scene/component.h"

namespace bw {

class ParticleSystem;
class WorldBase;

// The wisps that drift over a world, or the snow at Christmas. They fade away over open cells, and come back
// over the fog.
class CloudParticleManager : public Component {
 public:
  explicit CloudParticleManager(const WorldBase& world) : _world(world) {}

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  const WorldBase& _world;
  ParticleSystem* _system = nullptr;
};

}  // namespace bw

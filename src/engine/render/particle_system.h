#pragma once

#include <span>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

struct ParticleEffect;
struct ParticleEmitter;

struct Particle {
  Vec2 position{0};  // in the space of the system's object
  Color32 startColor;
};

// Emits and draws particles as described by a table of assets/data/effects.toml, drawing from Dice::Looks.
class ParticleSystem : public Graphic {
 public:
  // `path` names the table: "FX/TransformSmoke2". It starts playing when shown.
  explicit ParticleSystem(std::string_view path);

  void Play();
  // Ends the emission and removes the live particles.
  void Stop();
  // Stands in for the effect's own sprites, at the scale they have. Null brings them back.
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }

  // The live particles, which may be changed in place.
  std::span<Particle> Particles() { return _particles; }

  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnShow() override { Play(); }
  void OnHide() override { Stop(); }
  void OnUpdate() override;

 private:
  // The rest of a particle.
  struct Motion {
    const ParticleEmitter* emitter;
    Vec2 velocity;
    float age;  // negative while it waits to appear
    float life;
    float size;
    float rotation;
    float spin;
  };

  static void Emit(const ParticleEmitter& emitter, Particle& particle, Motion& motion);

  const ParticleEffect& _effect;
  const Sprite* _sprite = nullptr;
  std::vector<Particle> _particles;
  std::vector<Motion> _motions;
};

// Makes a child of `parent` that plays the effect at `path`.
ParticleSystem& SpawnEffect(std::string_view path, SceneObject& parent);

}  // namespace bw

#pragma once

#include <span>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace bw {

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
  void SetSprite(const Sprite* sprite);

  // The live particles, which may be changed in place.
  std::span<Particle> Particles();

  void Draw(Painter& painter) const override;
};

// Makes a child of `parent` that plays the effect at `path`.
ParticleSystem& SpawnEffect(std::string_view path, SceneObject& parent);

}  // namespace bw

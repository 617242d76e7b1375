/*
 * Simulates and draws the particles of one effect. Play fills two parallel vectors, in which index
 * i of _particles and of _motions describes the same particle; whatever adds, moves or removes an
 * entry must do so in both. OnUpdate ages and moves them, restarts looping ones through Emit and
 * drops the others once their life is over. Draw derives size, rotation and opacity from the age,
 * so none of these is stored per frame.
 */
#include "engine/render/particle_system.h"

#include <glm/trigonometric.hpp>

#include "engine/base/dice.h"
#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/render/particle_effect.h"

namespace bw {
namespace {

float Roll(Vec2 range) { return Dice::Looks().Uniform(range.x, range.y); }

// `fade` holds the shares of a life that go to appearing and to vanishing.
float Presence(Vec2 fade, float progress) {
  const auto ramp = [](float passed, float length) {
    // A length of 0 means no ramp at all, and avoids a division by zero.
    return length > 0 ? SmoothStep(0.F, 1.F, passed / length) : 1;
  };
  return ramp(progress, fade.x) * ramp(1 - progress, fade.y);
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view path) : _effect(ParticleEffect::Get(path)) {
  SetSortingLayer(_effect.layer);
  SetSortingOrder(_effect.order);
}

void ParticleSystem::Play() {
  // A running effect is not restarted; call Stop first for that. Once all particles of an effect
  // without loops have died, Play starts it anew.
  if (!_particles.empty()) return;
  for (const ParticleEmitter& emitter : _effect.emitters) {
    for (int i = 0; i < emitter.count; ++i) {
      Motion& motion = _motions.emplace_back();
      Particle& particle = _particles.emplace_back();
      Emit(emitter, particle, motion);
      if (!emitter.loop) continue;
      // A loop starts as if it had always been running.
      motion.age = Roll({0, motion.life});
      particle.position += motion.velocity * motion.age;
    }
  }
}

void ParticleSystem::Stop() {
  _particles.clear();
  _motions.clear();
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, Particle& particle, Motion& motion) {
  particle = {{Roll(emitter.x), Roll(emitter.y)}, Dice::Looks().Pick(emitter.colors).To32()};
  const float angle = glm::radians(Roll(emitter.direction));
  // The age starts at minus the delay, so a delay of 0.5 hides the particle for half a second. A
  // loop waits for a new delay before each further life.
  motion = {.emitter = &emitter,
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * Roll(emitter.speed),
            .age = -Roll(emitter.delay),
            .life = Roll(emitter.life),
            .size = Roll(emitter.size),
            .rotation = Roll(emitter.rotation),
            .spin = Roll(emitter.spin)};
}

void ParticleSystem::OnUpdate() {
  const float delta = Time::Delta();
  // Survivors are moved down over the dead, which keeps their order: when the third of five dies,
  // the last two move to places 2 and 3, and both vectors shrink to 4.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    Particle& particle = _particles[i];
    Motion& motion = _motions[i];
    const ParticleEmitter& emitter = *motion.emitter;
    motion.age += delta;
    if (motion.age >= motion.life) {
      if (!emitter.loop) continue;
      Emit(emitter, particle, motion);
    } else if (motion.age > 0) {
      // Without the lower limit, a long frame with strong drag would turn the motion backwards.
      motion.velocity *= std::max(0.F, 1 - emitter.drag * delta);
      motion.velocity.y += emitter.lift * delta;
      particle.position += motion.velocity * delta;
    }
    if (kept != i) {
      _particles[kept] = particle;
      _motions[kept] = motion;
    }
    ++kept;
  }
  _particles.resize(kept);
  _motions.resize(kept);
}

void ParticleSystem::Draw(Painter& painter) const {
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    const Motion& motion = _motions[i];
    if (motion.age < 0) continue;
    const ParticleEmitter& emitter = *motion.emitter;
    const float progress = motion.age / motion.life;
    // Growth is quick at first and then slows: halfway through life it is 75% done, so a range of
    // 1 to 3 has reached 2.5.
    const float growth = Lerp(emitter.growth.x, emitter.growth.y, progress * (2 - progress));
    // Size is a width, hence the division by the sprite's own. The emitter's sprite sets the scale
    // even while another stands in for it.
    const float scale = motion.size * growth / emitter.sprite->size.x;
    Color color = Color::From(_particles[i].startColor);
    color.a *= emitter.opacity * Presence(emitter.fade, progress);
    const Transform placement = Transform::Of(
        _particles[i].position, motion.rotation + motion.spin * motion.age, {scale, scale * emitter.flatten});
    painter.DrawPlaced(_sprite ? *_sprite : *emitter.sprite, placement, color,
                       emitter.additive ? Blend::Additive : Blend::Normal);
  }
}

ParticleSystem& SpawnEffect(std::string_view path, SceneObject& parent) {
  return parent.AddChild(std::string(path)).Add<ParticleSystem>(path);
}

}  // namespace bw

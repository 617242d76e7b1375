/*
 * Turns the tables of data/effects.toml into particle effects and keeps them until the program
 * ends. ParticleEffect::Get answers from its map when it can; otherwise it loads the file, and
 * ReadEffect builds the effect with one ReadEmitter call per emitter.
 */
#include "engine/render/particle_effect.h"

#include "engine/storage/data.h"

namespace bw {
namespace {

ParticleEmitter ReadEmitter(const Data& data) {
  ParticleEmitter emitter{.sprite = data.Get<const Sprite*>("Sprite")};
  data.Read("Colors", emitter.colors);
  // Emission picks one of these colours, so the list must not be empty.
  if (emitter.colors.empty()) emitter.colors = {kWhite};
  data.Read("Opacity", emitter.opacity);
  data.Read("Additive", emitter.additive);
  data.Read("Count", emitter.count);
  data.Read("Loop", emitter.loop);
  data.Read("Delay", emitter.delay);
  data.Read("Life", emitter.life);
  data.Read("X", emitter.x);
  data.Read("Y", emitter.y);
  data.Read("Direction", emitter.direction);
  data.Read("Speed", emitter.speed);
  data.Read("Drag", emitter.drag);
  data.Read("Lift", emitter.lift);
  data.Read("Size", emitter.size);
  data.Read("Growth", emitter.growth);
  data.Read("Flatten", emitter.flatten);
  data.Read("Rotation", emitter.rotation);
  data.Read("Spin", emitter.spin);
  data.Read("Fade", emitter.fade);
  if (!emitter.sprite) data.Fail("an emitter needs a sprite");
  // Drawing divides a particle's age by its life, which is drawn from between these two ends.
  if (emitter.life.x <= 0 || emitter.life.y <= 0) data.Fail("Life must be positive");
  return emitter;
}

ParticleEffect ReadEffect(const Data& data) {
  ParticleEffect effect;
  data.Read("Layer", effect.layer);
  data.Read("Order", effect.order);
  for (const Data& emitter : data["Emitters"].Items()) effect.emitters.push_back(ReadEmitter(emitter));
  return effect;
}

}  // namespace

const ParticleEffect& ParticleEffect::Get(std::string_view path) {
  // Map nodes never move, so the references handed out stay valid as effects are added. An effect
  // that fails to load leaves no entry behind.
  static std::map<std::string, ParticleEffect, std::less<>> effects;
  if (const auto found = effects.find(path); found != effects.end()) return found->second;
  return effects.emplace(path, ReadEffect(Data::Load("data/effects.toml")[path])).first->second;
}

}  // namespace bw
